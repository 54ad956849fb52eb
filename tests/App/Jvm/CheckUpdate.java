package com.v9v9.jniutil;

public class CheckUpdate {
  public static native String getClientVersion();
}
