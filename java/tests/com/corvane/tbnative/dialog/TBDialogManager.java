package com.corvane.tbnative.dialog;

import com.lockwise.bridge.NativeMessages;
import com.lockwise.testdoubles.CallLog;

/**
 * Test double of the native dialog plugin: records every call, hands out
 * dialog ids 1, 2, 3, ... and lets tests answer a dialog the way the plugin
 * does, by a message to the scene object "TBDialogManager" sent from a Java
 * thread.
 */
public final class TBDialogManager {
    private static final CallLog log = new CallLog();
    private static int nextId = 1;

    private TBDialogManager() {}

    // --- the plugin ---

    public static int TBShowDialog(String title, String msg) {
        log.add("TBShowDialog", title, msg);
        return takeId();
    }

    public static int TBShowDialogOK(String title, String msg, String ok, String close) {
        log.add("TBShowDialogOK", title, msg, ok, close);
        return takeId();
    }

    public static int TBShowDialogClose(String title, String msg, String close) {
        log.add("TBShowDialogClose", title, msg, close);
        return takeId();
    }

    public static void TBDissmissDialog(int id) {
        log.add("TBDissmissDialog", id);
    }

    // --- test controls ---

    public static String[] calls() {
        return log.entries();
    }

    public static synchronized void reset() {
        log.clear();
        nextId = 1;
    }

    /** Sends "OnSubmit" or "OnCancel" with the id as decimal text, from a Java thread. */
    public static String answer(int id, boolean submit) {
        return send(submit ? "OnSubmit" : "OnCancel", Integer.toString(id));
    }

    /** Sends any answer text, from a Java thread; returns the thread's name. */
    public static String send(String method, String message) {
        return CallLog.runOnThread("tbdialog-answer",
                () -> NativeMessages.sendMessage("TBDialogManager", method, message));
    }

    private static synchronized int takeId() {
        return nextId++;
    }
}
