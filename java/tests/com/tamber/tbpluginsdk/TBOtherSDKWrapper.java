package com.tamber.tbpluginsdk;

/** Test double of the object returned by InitOtherSDK (not used further by the game). */
public final class TBOtherSDKWrapper {}
