/*
 * Carries calls into a Java virtual machine. Each call makes a short-lived `Call`, which finds the
 * class, converts the arguments by the method's signature, invokes it and turns the result into a
 * `Value`; its destructor drops the references and any exception. Texts pass through `fromJava`
 * and `toJava`. For signal handlers the method is looked up beforehand and a waiting thread makes
 * the call, woken through a socket pair whose near end is `handlerEnd`.
 */
#include "Platform/Java/Jni/JniSide.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#include <vector>

#include "Platform/Engine/Base/Utf8.h"

namespace java {
namespace {

using engine::Value;
using engine::ValueList;

// UTF-16 writes characters from here on as two units, a high and a low half that carry ten bits
// each.
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t HIGH_SURROGATE = 0xd800;
constexpr char32_t LOW_SURROGATE = 0xdc00;
/// Room for the local references of one call: its class, its arguments and its result.
constexpr jint LOCAL_REFERENCES = 32;

// A thread that is already attached just gets its environment back. As a daemon it does not hold
// up the machine's shutdown.
JNIEnv* attach(JavaVM* vm) {
  void* env = nullptr;
  vm->AttachCurrentThreadAsDaemon(&env, nullptr);
  return static_cast<JNIEnv*>(env);
}

/// One call into Java. Its local references and any exception end with it.
class Call {
 public:
  // A class that is not found leaves `class_` null and an exception pending, so the later steps
  // test `class_` before asking JNI for more.
  Call(JavaVM* vm, const Method& method) : env_(attach(vm)), method_(method) {
    env_->PushLocalFrame(LOCAL_REFERENCES);
    class_ = env_->FindClass(method.classPath);
  }
  // A pending exception would spoil the thread's next JNI call. By now the result is already a
  // `Value`, so no reference to it is lost with the frame.
  ~Call() {
    env_->ExceptionClear();
    env_->PopLocalFrame(nullptr);
  }

  jclass javaClass() const { return class_; }
  jmethodID staticMethod() {
    return class_ ? env_->GetStaticMethodID(class_, method_.name, method_.signature) : nullptr;
  }

  Result onClass(const ValueList& arguments) {
    const jmethodID id = staticMethod();
    return id ? invoke(nullptr, id, arguments) : std::nullopt;
  }

  Result onSingleton(const ValueList& arguments) {
    const jmethodID getter = class_ ? env_->GetStaticMethodID(class_, "rtnObject", "()Ljava/lang/Object;") : nullptr;
    const jobject instance = getter ? env_->CallStaticObjectMethod(class_, getter) : nullptr;
    // JNI allows no method lookup while an exception is pending, so this check must come before
    // `GetMethodID`.
    if (env_->ExceptionCheck() || !instance) return std::nullopt;
    const jmethodID id = env_->GetMethodID(class_, method_.name, method_.signature);
    return id ? invoke(instance, id, arguments) : std::nullopt;
  }

 private:
  /// A method that throws counts as missing.
  Result invoke(jobject instance, jmethodID id, const ValueList& arguments) {
    const std::string_view signature = method_.signature;
    const std::size_t close = signature.find(')');
    // For "(ILjava/lang/String;)V" the ')' is at 20, so the 19 characters from 1 on are the
    // argument types and the one at 21 is the return type.
    const auto values = convert(signature.substr(1, close - 1), arguments);
    // Picks the static or the instance form of a JNI call; a null instance means static.
    auto run = [&](auto onClass, auto onObject) {
      return instance ? (env_->*onObject)(instance, id, values.data()) : (env_->*onClass)(class_, id, values.data());
    };
    Value result;
    switch (signature[close + 1]) {
      case 'V':
        run(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
        break;
      case 'Z':
        result = run(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA) == JNI_TRUE;
        break;
      case 'F':
        result = run(&JNIEnv::CallStaticFloatMethodA, &JNIEnv::CallFloatMethodA);
        break;
      case 'L': {
        // Any object result is read as a string, so the signature must return `java.lang.String`.
        // Null leaves the result an empty value, unlike a missing method.
        const jobject text = run(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA);
        if (!env_->ExceptionCheck() && text) result = fromJava(env_, static_cast<jstring>(text));
        break;
      }
      // Other return types count as missing, and the method is not called.
      default:
        return std::nullopt;
    }
    return env_->ExceptionCheck() ? Result() : result;
  }

  /// The game passes ints, longs, doubles and strings.
  std::vector<jvalue> convert(std::string_view types, const ValueList& arguments) {
    std::vector<jvalue> values;
    // Steps over one type at a time: a class name runs up to its ';', the others are one letter.
    // The number of values converted so far is the index of the next argument.
    for (; !types.empty(); types.remove_prefix(types.front() == 'L' ? types.find(';') + 1 : 1)) {
      const Value& argument = arguments.at(values.size());
      switch (types.front()) {
        case 'I':
          values.push_back({.i = argument.asInt()});
          break;
        case 'J':
          values.push_back({.j = argument.asInt64()});
          break;
        case 'D':
          values.push_back({.d = argument.asDouble()});
          break;
        default:
          values.push_back({.l = toJava(env_, argument.asString())});
      }
    }
    return values;
  }

  JNIEnv* env_;
  Method method_;
  jclass class_;
};

// A signal handler must not enter the virtual machine, so it wakes a thread that does.
// Like the handler itself, this line to that thread belongs to the process.
int handlerEnd = -1;

// Runs inside the signal handler, so it keeps to `write` and `poll`, which POSIX allows there.
// `poll` returns when the watcher shuts down its end, or after two seconds if Java hangs.
void wakeWatcherAndWait() {
  constexpr int PATIENCE_MILLISECONDS = 2000;
  pollfd answer{.fd = handlerEnd, .events = POLLIN};
  if (write(handlerEnd, "!", 1) == 1) poll(&answer, 1, PATIENCE_MILLISECONDS);
}

}  // namespace

std::string fromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  std::vector<jchar> units(env->GetStringLength(text));
  env->GetStringRegion(text, 0, units.size(), units.data());
  std::u32string characters;
  for (std::size_t i = 0; i < units.size(); ++i) {
    // True when a unit exists at that place and is of the given half; the bounds check lets a text
    // end in a lone high half.
    auto is = [&](std::size_t at, char32_t half) { return at < units.size() && (units[at] & 0xfc00u) == half; };
    if (is(i, HIGH_SURROGATE) && is(i + 1, LOW_SURROGATE)) {
      // For d83d de00 this is 10000 + f400 + 200 = 1f600, all in hex. A half without its partner
      // becomes the replacement character below.
      characters += FIRST_PAIRED + ((units[i] - HIGH_SURROGATE) << 10) + (units[i + 1] - LOW_SURROGATE);
      ++i;
    } else {
      characters += is(i, HIGH_SURROGATE) || is(i, LOW_SURROGATE) ? U'\ufffd' : units[i];
    }
  }
  return engine::encodeUtf8(characters);
}

jstring toJava(JNIEnv* env, std::string_view text) {
  std::vector<jchar> units;
  for (char32_t character : engine::decodeUtf8(text)) {
    if (character < FIRST_PAIRED) {
      units.push_back(character);
    } else {
      // The reverse of `fromJava`: 1f600 less 10000 is f600, whose upper bits 3d give d83d and
      // whose low ten bits 200 give de00.
      units.push_back(HIGH_SURROGATE + ((character - FIRST_PAIRED) >> 10));
      units.push_back(LOW_SURROGATE + (character & 0x3ff));
    }
  }
  return env->NewString(units.data(), units.size());
}

Result JniSide::callStatic(const Method& method, const ValueList& arguments) {
  return Call(vm_, method).onClass(arguments);
}

Result JniSide::callSingleton(const Method& method, const ValueList& arguments) {
  return Call(vm_, method).onSingleton(arguments);
}

Side::SignalSafeCall JniSide::prepareForSignalHandler(const Method& method) {
  // Looked up here: a new thread would not see the application's class loader.
  Call lookup(vm_, method);
  const jmethodID id = lookup.staticMethod();
  int ends[2];
  // The sockets are opened only once the method is found. Close-on-exec keeps them out of programs
  // the process starts.
  if (!id || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return nullptr;
  // The class found by `lookup` is a local reference, which ends with it and is invalid on other
  // threads. The global one also keeps the class loaded, and with it the method id valid.
  const auto javaClass = static_cast<jclass>(attach(vm_)->NewGlobalRef(lookup.javaClass()));
  try {
    // The thread sleeps in `read` and attaches to the machine only when woken.
    std::thread([vm = vm_, javaClass, id, watcherEnd = ends[1]] {
      char wake;
      if (read(watcherEnd, &wake, 1) == 1) {
        attach(vm)->CallStaticVoidMethod(javaClass, id);
        vm->DetachCurrentThread();
      }
      // Comes after the Java call, since this is the answer that ends the handler's wait.
      shutdown(watcherEnd, SHUT_WR);
    }).detach();
  } catch (const std::system_error&) {
    // A computer that has no thread to spare has no one to tell Java of a crash, as where the method is missing.
    attach(vm_)->DeleteGlobalRef(javaClass);
    close(ends[0]);
    close(ends[1]);
    return nullptr;
  }
  // Set only once the watcher runs, so the returned function has a thread to wake.
  handlerEnd = ends[0];
  return wakeWatcherAndWait;
}

}  // namespace java
