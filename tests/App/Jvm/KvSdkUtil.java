package com.v9v9.sdk.kv;

import com.v9v9.jniutil.Trace;

public class KvSdkUtil {
  static void doSdkLogin() { onLoginComplete("1", "2", "3", "4", "5", ""); }
  static String doSdkGetAppId() { return "app"; }
  static String doSdkGetPayId() { return "pay"; }
  static void doSdkPay(String a, String b, String c, String d, String e, String f, String g, String h, int channel,
      String j, String k, String l, String m, String n, String o) {
    Trace.print(a, b, c, d, e, f, g, h, channel, j, k, l, m, n, o);
    onPayComplete();
  }

  static native void onLoginComplete(String app, String cp, String player, String level, String sign, String time);
  static native void onPayComplete();
}
