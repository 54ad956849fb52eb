// The Java side of a real virtual machine, reached through JNI.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "Platform/Java/JavaSide.h"

namespace java {

/// Texts cross as UTF-16: JNI's own "UTF" functions would garble emoji. Null reads as empty.
std::string fromJava(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, std::string_view text);

class JniSide : public Side {
 public:
  explicit JniSide(JavaVM* vm) : vm_(vm) {}

  Result callStatic(const Method& method, const engine::ValueList& arguments) override;
  Result callSingleton(const Method& method, const engine::ValueList& arguments) override;
  SignalSafeCall prepareForSignalHandler(const Method& method) override;

 private:
  JavaVM* vm_;
};

}  // namespace java
