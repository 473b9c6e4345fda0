package com.tamber.tbpluginsdk;

import java.util.HashMap;

/** Test double of the analytics wrapper returned by InitAnalysis; records every call. */
public final class TBAnalysisWrapper {
    public void CustomEvent(String eventID, HashMap<String, Object> parameters) {
        TBPluginSDK.log.add("TBAnalysisWrapper.CustomEvent", eventID, parameters);
    }
}
