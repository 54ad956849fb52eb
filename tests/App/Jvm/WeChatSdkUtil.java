package com.v9v9.sdk.wechat;

import com.v9v9.jniutil.Trace;

public class WeChatSdkUtil {
  static void doSdkPay(String partner, String nonce, String pack, String prepay, String time, String sign) {
    Trace.print(partner, nonce, pack, prepay, time, sign);
    onPayComplete();
  }

  static native void onPayComplete();
}
