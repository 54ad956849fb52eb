package com.v9v9.jniutil;

public class Engine {
  public static native String run(String packageFolder, String dataFolder, String settingsFile);
}
