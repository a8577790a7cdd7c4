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
    // Resolves with the command's reply text.
    function call(name, params) {
        var text = typeof params === 'string' ? params : JSON.stringify(params);
        return new Promise(function (resolve) {
            native.query(name, text, function (reply) {
                show('call ' + name + ' ' + text + ' -> ' + JSON.stringify(reply));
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
    return {show: show, ready: ready, call: call, onMessage: onMessage};
})();
