/*
 * Makes one static Java call per JavaSide::call(): it gets the thread's environment, opens a frame
 * for local references, looks the method up, converts the arguments and then the result. Inside
 * Invocation a pending Java exception becomes a C++ JavaException, which unwinds to
 * JavaSide::call(). The destructor clears the Java exception and pops the frame on each way out. A
 * failed lookup gives nothing, while a method that throws gives an empty value.
 */
#include "platform/jni/JavaSide.h"

#include <cstring>
#include <vector>

#include "engine/base/Log.h"

namespace platform {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
// A text argument takes four references (array, class, charset name, string), and so does a text
// result. With the class, a call with one of each takes nine.
constexpr jint kLocalReferences = 32;

/// A step of a call has left a Java exception pending.
struct JavaException {};

/// One call's use of a thread's environment. Every local reference made through it is deleted when it goes.
class Invocation {
public:
    // hasFrame is initialised through env, so env must stay declared before it.
    explicit Invocation(JNIEnv& environment) : env(environment), hasFrame(env.PushLocalFrame(kLocalReferences) == 0) {}
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;
    ~Invocation() {
        // A failed lookup or frame leaves an exception pending too, and few JNI functions may be
        // called in that state.
        env.ExceptionClear();
        if (hasFrame) env.PopLocalFrame(nullptr);
    }

    bool lookUp(const Method& method) {
        owner = hasFrame ? env.FindClass(method.className) : nullptr;
        target = owner ? env.GetStaticMethodID(owner, method.name, method.descriptor) : nullptr;
        return target != nullptr;
    }

    /// Throws JavaException.
    Value call(Arguments arguments, char resultType) {
        std::vector<jvalue> values;
        // JNI does not check these against the descriptor, so the number, order and types of the
        // arguments must match it.
        for (const Value& argument : arguments) values.push_back(toJava(argument));
        switch (resultType) {
            case 'Z':
                return checked(env.CallStaticBooleanMethodA(owner, target, values.data())) == JNI_TRUE;
            case 'I':
                return checked(env.CallStaticIntMethodA(owner, target, values.data()));
            case 'F':
                return checked(env.CallStaticFloatMethodA(owner, target, values.data()));
            // An object result is read as a java.lang.String; a descriptor that returns another
            // class must not be used here.
            case 'L':
                return textOf(checked(env.CallStaticObjectMethodA(owner, target, values.data())));
            default:
                env.CallStaticVoidMethodA(owner, target, values.data());
                return checked(Value{});
        }
    }

private:
    template <class T>
    T checked(T result) {
        // Must follow each step that can throw, before its result is used: after an exception the
        // result means nothing.
        if (env.ExceptionCheck()) throw JavaException{};
        return result;
    }

    jvalue toJava(const Value& value) {
        // A jvalue is a union without a tag, so the member set here must be the one that the
        // parameter's type reads.
        if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
        if (const auto* whole = std::get_if<int>(&value)) return {.i = *whole};
        if (const auto* number = std::get_if<float>(&value)) return {.f = *number};
        if (const auto* text = std::get_if<std::string>(&value)) return {.l = newString(*text)};
        return {.l = nullptr};
    }

    // Texts go through java.lang.String, because the interface's own conversions speak a modified UTF-8.

    jclass stringClass() { return checked(env.FindClass("java/lang/String")); }
    jstring charset() { return checked(env.NewStringUTF("UTF-8")); }

    jobject newString(const std::string& text) {
        const auto size = static_cast<jsize>(text.size());
        jbyteArray bytes = checked(env.NewByteArray(size));
        env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        jclass type = stringClass();
        jmethodID constructor = checked(env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"));
        return checked(env.NewObject(type, constructor, bytes, charset()));
    }

    Value textOf(jobject string) {
        if (!string) return {};
        jmethodID getBytes = checked(env.GetMethodID(stringClass(), "getBytes", "(Ljava/lang/String;)[B"));
        auto* bytes = static_cast<jbyteArray>(checked(env.CallObjectMethod(string, getBytes, charset())));
        // Sized by the encoded bytes, not by String.length(), which counts UTF-16 units: "é" is
        // one unit but two bytes.
        std::string text(env.GetArrayLength(bytes), '\0');
        env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

    JNIEnv& env;
    bool hasFrame;
    jclass owner = nullptr;
    jmethodID target = nullptr;
};

char resultTypeOf(const Method& method) {
    // The character after the bracket: 'V' for "(I)V", 'L' for "()Ljava/lang/String;". The
    // descriptor must contain a closing bracket.
    return std::strchr(method.descriptor, ')')[1];
}

}  // namespace

std::optional<Value> JavaSide::call(const Method& method, Arguments arguments) {
    void* environment = nullptr;
    // Fails on a native thread that was never attached to the Java machine; this code does not
    // attach it.
    if (machine.GetEnv(&environment, kJniVersion) != JNI_OK) {
        engine::logLine("This thread has no Java environment");
        return std::nullopt;
    }
    Invocation invocation(*static_cast<JNIEnv*>(environment));
    if (!invocation.lookUp(method)) return std::nullopt;
    try {
        return invocation.call(arguments, resultTypeOf(method));
    } catch (const JavaException&) {
        engine::logLine("{}.{} threw an exception", method.className, method.name);
        // An empty value rather than nothing, so that callStatic() does not also log the method as
        // absent.
        return Value{};
    }
}

}  // namespace platform

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    // Static, because installSide() keeps only the pointer and calls go on after this function
    // returns.
    static platform::JavaSide side(*machine);
    platform::installSide(&side);
    return platform::kJniVersion;
}
