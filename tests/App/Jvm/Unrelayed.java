/** Sets the game's crash handler up on a computer that has no thread to spare, then crashes. Argument: the build folder. */
public class Unrelayed {
  static native void crashWithoutThreadToSpare();

  public static void main(String[] folders) {
    System.load(folders[0] + "/lib/libpelmar.so");
    System.load(folders[0] + "/lib/libjvm_probe.so");
    crashWithoutThreadToSpare();
  }
}
