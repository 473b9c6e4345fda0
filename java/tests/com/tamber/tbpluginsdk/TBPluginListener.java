package com.tamber.tbpluginsdk;

/** Generic callback of the SDK, by tag (implemented natively). */
public interface TBPluginListener {
    void onCallFunc(String tag);
}
