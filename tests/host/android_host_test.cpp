// The Java activity in platform/android against what the native side expects of it: the class
// that AppActivityClassName names, the six request methods and the start-up hook, read from
// the compiled class with javap, and the names the manifest and the JNI entry point spell.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "host/interface_jni.hpp"
#include "host_calls.hpp"

namespace {

using hosttest::HostCall;
using hosttest::kHostCalls;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "org/fishcarousel/game/AppActivity" as Java writes it: "org.fishcarousel.game.AppActivity".
std::string Dotted(std::string path) {
  for (char& c : path)
    if (c == '/') c = '.';
  return path;
}

// The JNI short name of a native method: Java_, the class path with "/" as "_" (and "_" as
// "_1"), "_", the method.
std::string JniSymbol(const std::string& classPath, const std::string& method) {
  std::string out = "Java_";
  for (char c : classPath) {
    if (c == '/')
      out += '_';
    else if (c == '_')
      out += "_1";
    else
      out += c;
  }
  return out + "_" + method;
}

// Each method javap lists, by name: its declaration line ("public static void Share();")
// and its descriptor ("()V"). Empty when javap cannot find the class.
std::map<std::string, std::pair<std::string, std::string>> CompiledMethods(const std::string& className) {
  const std::string command =
      std::string("\"") + FC_JAVAP + "\" -s -p -cp \"" + FC_ANDROID_CLASS_DIR + "\" " + className + " 2>&1";
  std::map<std::string, std::pair<std::string, std::string>> methods;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return methods;
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  pclose(pipe);

  std::istringstream lines(output);
  std::string line, declaration;
  while (std::getline(lines, line)) {
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    line = line.substr(first);
    if (line.rfind("descriptor: ", 0) == 0) {
      const size_t paren = declaration.find('(');
      if (paren == std::string::npos) continue;  // a field
      const size_t nameStart = declaration.rfind(' ', paren) + 1;
      methods[declaration.substr(nameStart, paren - nameStart)] = {declaration, line.substr(12)};
    } else {
      declaration = line;
    }
  }
  return methods;
}

class AndroidHost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { methods_ = CompiledMethods(Dotted(AppActivityClassName)); }
  static std::map<std::string, std::pair<std::string, std::string>> methods_;
};

std::map<std::string, std::pair<std::string, std::string>> AndroidHost::methods_;

class AndroidHostRequest : public AndroidHost, public ::testing::WithParamInterface<HostCall> {};

TEST_P(AndroidHostRequest, IsAPublicStaticMethodWithoutArgumentsOrResult) {
  ASSERT_FALSE(methods_.empty()) << "javap found no class " << Dotted(AppActivityClassName) << " in "
                                 << FC_ANDROID_CLASS_DIR;
  const auto it = methods_.find(GetParam().name);
  ASSERT_NE(it, methods_.end()) << "the activity has no method " << GetParam().name;
  EXPECT_EQ(it->second.first, "public static void " + std::string(GetParam().name) + "();");
  EXPECT_EQ(it->second.second, "()V");
}

INSTANTIATE_TEST_SUITE_P(Calls, AndroidHostRequest, ::testing::ValuesIn(kHostCalls),
                         [](const auto& info) { return std::string(info.param.name); });

// The activity's native methods: start-up, background and foreground.
class AndroidHostHook : public AndroidHost, public ::testing::WithParamInterface<const char*> {};

TEST_P(AndroidHostHook, IsDeclaredNativeAndDefinedByTheLibrary) {
  const std::string name = GetParam();
  ASSERT_FALSE(methods_.empty());
  const auto it = methods_.find(name);
  ASSERT_NE(it, methods_.end()) << "the activity declares no " << name;
  EXPECT_NE(it->second.first.find("static native void " + name + "();"), std::string::npos) << it->second.first;
  EXPECT_EQ(it->second.second, "()V");

  const std::string entry = ReadFile(std::string(FC_SOURCE_DIR) + "/host/android_entry.cpp");
  EXPECT_NE(entry.find(JniSymbol(AppActivityClassName, name) + "("), std::string::npos)
      << "host/android_entry.cpp must define " << JniSymbol(AppActivityClassName, name);
}

INSTANTIATE_TEST_SUITE_P(Hooks, AndroidHostHook, ::testing::Values("nativeInit", "nativePause", "nativeResume"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(AndroidHost, TheLibraryHandsItsVmOverOnLoad) {
  const std::string entry = ReadFile(std::string(FC_SOURCE_DIR) + "/host/android_entry.cpp");
  EXPECT_NE(entry.find("JNI_OnLoad(JavaVM*"), std::string::npos);
  EXPECT_NE(entry.find("engine::setJavaVM(vm)"), std::string::npos);
}

TEST_F(AndroidHost, TheManifestLaunchesThatClass) {
  const std::string manifest = ReadFile(std::string(FC_SOURCE_DIR) + "/platform/android/AndroidManifest.xml");
  EXPECT_NE(manifest.find("android:name=\"" + Dotted(AppActivityClassName) + "\""), std::string::npos);
  EXPECT_NE(manifest.find("android.intent.category.LAUNCHER"), std::string::npos);
}

}  // namespace
