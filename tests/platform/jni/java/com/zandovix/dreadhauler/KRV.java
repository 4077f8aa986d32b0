package com.zandovix.dreadhauler;

/** It has no showExitMessageBox, on purpose. */
final class KRV {
    static void showLocalNotification(String message, int delay, int id) {
        Recorder.record("show", message, message.codePointCount(0, message.length()), delay, id);
    }

    static void cancelLocalNotification(int id) {
        if (id < 0) throw new IllegalArgumentException();
        Recorder.record("cancel", id);
    }
}
