package com.v9v9.jniutil;

import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

/** Prints a line of what the Java side was given. */
public class Trace {
  public static void print(Object... values) {
    StringBuilder line = new StringBuilder("java");
    for (Object value : values) line.append(' ').append(value);
    new PrintStream(System.out, true, StandardCharsets.UTF_8).println(line);
  }
}
