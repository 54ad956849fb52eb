package com.v9v9.sdk.umeng;

import com.v9v9.jniutil.Trace;

public class UmengSdkUtil {
  /** The last call of the game's start-up to reach Java: the moment for the test's crash. */
  static void start(String key, String channel) {
    Trace.print("start", channel);
    crash();
  }
  static void pay(double cash, int source, String item, int amount, double price) { Trace.print(cash, source, item, amount, price); }

  static native void crash();
}
