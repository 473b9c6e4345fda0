package com.lockwise.bridge;

/**
 * Messages from Java plugins to scene objects of the game: the native side
 * queues each message and, on the game's main thread at a fixed point of the
 * next frame, calls {@code methodName} with {@code message} on the active scene
 * object named {@code objectName}. Safe to call from any thread.
 */
public final class NativeMessages {
    private NativeMessages() {}

    public static native void sendMessage(String objectName, String methodName, String message);
}
