package com.v9v9.update;

public class AppUpdateUtil {
  static void doCheckUpdate() {
    onNativeCheckUpdateBegan();
    onNativeCheckUpdateResultWithoutUpdate();
    onNativeCheckUpdateResultWithUpdate("新玩法🎉", "3.0", "link");
  }

  static native void onNativeCheckUpdateBegan();
  static native void onNativeCheckUpdateResultWithoutUpdate();
  static native void onNativeCheckUpdateResultWithUpdate(String content, String version, String link);
}
