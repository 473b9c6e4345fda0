package com.tamber.tbpluginsdk;

import com.lockwise.testdoubles.CallLog;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * Test double of the plugin SDK entry class. The SDK's static methods record
 * their calls in {@link #log}; the lower-case static methods below them are
 * test controls: answers to give, and callbacks to fire from a Java thread
 * through the listener proxies the game handed over.
 */
public final class TBPluginSDK {
    static final CallLog log = new CallLog();
    static final Map<String, Boolean> ready = new ConcurrentHashMap<>();
    static final Map<String, Boolean> permission = new ConcurrentHashMap<>();
    private static volatile TBADSListener adsListener;
    private static volatile TBPluginListener pluginListener;
    private static volatile String channelName = "googleplay";
    private static volatile boolean adsWrapperMissing;
    private static volatile boolean analysisWrapperMissing;

    private TBPluginSDK() {}

    // --- the SDK ---

    public static void InitTBPluginListener(TBPluginListener listener) {
        log.add("TBPluginSDK.InitTBPluginListener", listener);
        pluginListener = listener;
    }

    public static TBADSWrapper InitAds(String adsCfg, float scaleFactor, TBADSListener listener) {
        log.add("TBPluginSDK.InitAds", adsCfg, scaleFactor, listener);
        adsListener = listener;
        return adsWrapperMissing ? null : new TBADSWrapper();
    }

    public static TBAnalysisWrapper InitAnalysis(String analysisCfg) {
        log.add("TBPluginSDK.InitAnalysis", analysisCfg);
        return analysisWrapperMissing ? null : new TBAnalysisWrapper();
    }

    public static Object InitOtherSDK(String otherSDKCfg) {
        log.add("TBPluginSDK.InitOtherSDK", otherSDKCfg);
        return new TBOtherSDKWrapper();
    }

    public static void ExiteGame() {
        log.add("TBPluginSDK.ExiteGame");
    }

    public static String GetChannelName() {
        log.add("TBPluginSDK.GetChannelName");
        return channelName;
    }

    // --- test controls ---

    /** Every call recorded since the last reset, in order. */
    public static String[] calls() {
        return log.entries();
    }

    /** Clears the log, the answers and the listeners. */
    public static void reset() {
        log.clear();
        ready.clear();
        permission.clear();
        adsListener = null;
        pluginListener = null;
        channelName = "googleplay";
        adsWrapperMissing = false;
        analysisWrapperMissing = false;
    }

    public static void setChannelName(String name) {
        channelName = name;
    }

    public static void setAdsReady(String name, boolean value) {
        ready.put(name, value);
    }

    public static void setPermission(String name, boolean value) {
        permission.put(name, value);
    }

    /** Makes InitAds / InitAnalysis return null, as an SDK without that service does. */
    public static void setWrappersMissing(boolean ads, boolean analysis) {
        adsWrapperMissing = ads;
        analysisWrapperMissing = analysis;
    }

    static boolean answer(Map<String, Boolean> answers, String name, boolean fallback) {
        Boolean b = name == null ? null : answers.get(name);
        return b == null ? fallback : b;
    }

    /**
     * Calls advert callback {@code method} ("onAdLoaded", "onAdFailedToLoad" with
     * {@code text} as the reason, "onAdRewarded" with {@code text} as the type and
     * {@code amount}, ...) on the listener given to InitAds, from a new Java
     * thread, and waits for it. Returns the thread's name.
     */
    public static String fireAdsCallback(String method, String adsID, String text, float amount) {
        final TBADSListener l = adsListener;
        if (l == null) throw new IllegalStateException("no advert listener: InitAds was not called");
        return CallLog.runOnThread("tbsdk-ads-callback", () -> {
            switch (method) {
                case "onAdLoaded": l.onAdLoaded(adsID); break;
                case "onAdFailedToLoad": l.onAdFailedToLoad(adsID, text); break;
                case "onAdStarted": l.onAdStarted(adsID); break;
                case "onAdOpened": l.onAdOpened(adsID); break;
                case "onAdClosed": l.onAdClosed(adsID); break;
                case "onAdLeftApplication": l.onAdLeftApplication(adsID); break;
                case "onAdRewarded": l.onAdRewarded(adsID, text, amount); break;
                case "onAdCompleted": l.onAdCompleted(adsID); break;
                case "onAdClicked": l.onAdClicked(adsID); break;
                default: throw new IllegalArgumentException("no advert callback " + method);
            }
        });
    }

    /** Calls onCallFunc(tag) on the listener given to InitTBPluginListener from a new Java thread. */
    public static String fireCallFunc(String tag) {
        final TBPluginListener l = pluginListener;
        if (l == null) throw new IllegalStateException("no plugin listener: InitTBPluginListener was not called");
        return CallLog.runOnThread("tbsdk-plugin-callback", () -> l.onCallFunc(tag));
    }
}
