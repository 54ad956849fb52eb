package com.v9v9.sdk.ali;

import com.v9v9.jniutil.Trace;

public class AliSdkUtil {
  static void doSdkPay(String order, String sign) {
    Trace.print(order, sign);
    onPayComplete();
  }

  static native void onPayComplete();
}
