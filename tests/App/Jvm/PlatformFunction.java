package com.v9v9.jniutil;

public class PlatformFunction {
  static String clipboard;

  static void copyToDipboard(String text) { clipboard = text + text.equals("升级😀"); }
  static String getCopyText() { return clipboard; }
  static float getBatteryLevel() { return 0.5f; }
  static boolean canOpenApplication(String name) { return name.equals("known"); }
  static boolean canOpenAppMarket(String market) { return true; }
  static boolean isEmulator() { throw new IllegalStateException(); }
  static void openURL(String url) { Trace.print("openURL", url); }
  static void openApplication(String name, String extra) { Trace.print("openApplication", name + extra); }
  static void openAppInAppMarket(String name, String market) { Trace.print("openAppInAppMarket", name, market); }
  static void onShowComment(String market) { Trace.print("onShowComment", market); }
  static void addLocalNotification(String text, String title, long delay, String key) { Trace.print(text, title, delay, key); }
  static void removeAllLocalNotification() { Trace.print("removeAllLocalNotification"); }
  static void sharePage(int platform, int category, String text, String title, String url) {
    Trace.print(platform, category, text, title, url);
    onShareFinish(true);
  }
  static void shareImage(int platform, String path) { onShareFinish(platform != 4); }
  static void onSaveImage(String path) { onSaveImageFinish(true); }
  static void doWeChatAuth() { onAuthFinish(null, "refresh", "open", true); }

  static native void onShareFinish(boolean success);
  static native void onSaveImageFinish(boolean success);
  static native void onAuthFinish(String accessToken, String refreshToken, String openId, boolean failed);
  public static native void onSaveSchemesData(String path, String data);
  public static native String getFeedbackUserId();
  public static native String getChannelType();
  public static native String getUmengAppKey();
  public static native String getUmengChannelId();
  public static native String getWXAppId();
  public static native String getWXAppSecret();
  public static native String getQQZoneAppId();
  public static native String getQQZoneAppKey();
  public static native String getSinaAppKey();
  public static native String getSinaAppSecret();
}
