import com.v9v9.jniutil.*;

/** Loads the native library as the application does. Arguments: the build folder, and a data folder to run the game in. */
public class Probe {
  static native void useBridge();

  public static void main(String[] folders) {
    System.load(folders[0] + "/lib/libpelmar.so");
    System.load(folders[0] + "/lib/libjvm_probe.so");
    if (folders.length > 1) {
      Trace.print(Engine.run(folders[0] + "/package", folders[1], null));
      return;
    }
    PlatformFunction.onSaveSchemesData("/room", "房间🀄");
    useBridge();
    Trace.print(CheckUpdate.getClientVersion(), PlatformFunction.getChannelType(), PlatformFunction.getUmengChannelId());
    Trace.print("secret", PlatformFunction.getWXAppSecret().equals("密钥🔑"));
    Trace.print("unset", (PlatformFunction.getFeedbackUserId() + PlatformFunction.getUmengAppKey()
        + PlatformFunction.getWXAppId() + PlatformFunction.getQQZoneAppId() + PlatformFunction.getQQZoneAppKey()
        + PlatformFunction.getSinaAppKey() + PlatformFunction.getSinaAppSecret()).length());
  }
}
