package com.tamber.tbpluginsdk;

/** Test double of the advert wrapper returned by InitAds; records every call. */
public final class TBADSWrapper {
    public void Create(String name) {
        TBPluginSDK.log.add("TBADSWrapper.Create", name);
    }

    public void LoadAds(String name) {
        TBPluginSDK.log.add("TBADSWrapper.LoadAds", name);
    }

    public void ShowAds(String name) {
        TBPluginSDK.log.add("TBADSWrapper.ShowAds", name);
    }

    public void HideAds(String name) {
        TBPluginSDK.log.add("TBADSWrapper.HideAds", name);
    }

    public boolean AdsIsReady(String name) {
        TBPluginSDK.log.add("TBADSWrapper.AdsIsReady", name);
        return TBPluginSDK.answer(TBPluginSDK.ready, name, false);
    }

    public boolean IsPermission(String name) {
        TBPluginSDK.log.add("TBADSWrapper.IsPermission", name);
        return TBPluginSDK.answer(TBPluginSDK.permission, name, true);
    }

    public void ForceUpdatePosition(String name, int x, int y) {
        TBPluginSDK.log.add("TBADSWrapper.ForceUpdatePosition", name, x, y);
    }

    public void Destory(String name) {
        TBPluginSDK.log.add("TBADSWrapper.Destory", name);
    }
}
