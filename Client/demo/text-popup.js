// The message and loading pop-ups: the client fills in their text.
demo.onMessage();
// Called by the client once the pop-up is built.
function windowLoad(text) { demo.show('windowLoad ' + JSON.stringify(text)); }
function addAlarmMsgToShow(text) {
    demo.show('addAlarmMsgToShow ' + JSON.stringify(text));
    document.getElementById('text').textContent = text;
}
