package com.tamber.tbpluginsdk;

/** Advert callbacks the SDK delivers to the game (implemented natively). */
public interface TBADSListener {
    void onAdLoaded(String adsID);

    void onAdFailedToLoad(String adsID, String errorReason);

    void onAdStarted(String adsID);

    void onAdOpened(String adsID);

    void onAdClosed(String adsID);

    void onAdLeftApplication(String adsID);

    void onAdRewarded(String adsID, String type, float amount);

    void onAdCompleted(String adsID);

    void onAdClicked(String adsID);
}
