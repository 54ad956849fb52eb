package com.v9v9.jniutil;

public class SysUtil {
  static Object rtnObject() { return new SysUtil(); }
  String getMobileID() { return "device"; }
  boolean isAppInstalled(String name) { return name.equals("known"); }
  static void nativeCrashed() { Trace.print("nativeCrashed"); }
}
