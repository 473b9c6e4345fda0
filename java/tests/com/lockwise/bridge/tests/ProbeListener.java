package com.lockwise.bridge.tests;

/** Interface implemented by native proxies in the bridge tests. */
public interface ProbeListener {
    void onEvent(String text, int number, float ratio, boolean flag, double precise, long big);

    boolean ask(String question);

    int count(String text);

    String name();

    void onNothing(String text, Object object);
}
