// Shared by the demo pages: waits for the bridge object "native", calls its
// commands and shows every call and message on the page and in the console
// (the program prints a page's console lines under the "js" log category).
var PushMsg = 'PushMsg';  // the name pushed messages arrive under

var demo = (function () {
    function show(line) {
        console.log('demo ' + line);
        var list = document.getElementById('log');
        if (list) {
            var item = document.createElement('li');
            item.textContent = line;
            list.insertBefore(item, list.firstChild);
        }
    }
    function ready(run) {
        (function wait() {
            if (typeof native === 'object' && native !== null)
                run();
            else
                setTimeout(wait, 100);
        })();
    }
    // Secrets a call carries (the sign-in password, a device's password, a
    // key) go to the program but not into the page's log or the console.
    var secretKey = /^(password|pwd|psk|token|secret|appsecret|decryptkey)$/i;
    function hidden(key, value) {
        return secretKey.test(key) && typeof value === 'string' && value !== '' ? '***' : value;
    }
    // Resolves with the command's reply text.
    function call(name, params) {
        var text = typeof params === 'string' ? params : JSON.stringify(params);
        var shown = typeof params === 'string' ? params : JSON.stringify(params, hidden);
        return new Promise(function (resolve) {
            native.query(name, text, function (reply) {
                show('call ' + name + ' ' + shown + ' -> ' + JSON.stringify(reply));
                resolve(reply);
            });
        });
    }
    // The page-message handler the native side calls; `handler` sees each one.
    function onMessage(handler) {
        window.util = {message: {onMessage: function (name, param) {
            show('message ' + name + ' ' + JSON.stringify(param));
            if (handler)
                handler(name, param);
        }}};
    }
    // Dragging `element` moves the page's window by the pointer's steps
    // ("MoveFrame" with the offset on the screen).
    function dragBy(element) {
        var last = null;
        element.addEventListener('mousedown', function (event) {
            if (event.button === 0 && event.target === element)
                last = {x: event.screenX, y: event.screenY};
        });
        window.addEventListener('mousemove', function (event) {
            if (!last || !(event.buttons & 1)) {
                last = null;
                return;
            }
            var dx = event.screenX - last.x, dy = event.screenY - last.y;
            if (dx || dy) {
                last = {x: event.screenX, y: event.screenY};
                native.query('MoveFrame', dx + ',' + dy, function () {});
            }
        });
        window.addEventListener('mouseup', function () { last = null; });
    }
    return {show: show, ready: ready, call: call, onMessage: onMessage, dragBy: dragBy};
})();
