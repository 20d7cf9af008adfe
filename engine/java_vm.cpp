#include "engine/java_vm.hpp"

#include <atomic>

namespace engine {
namespace {
// Written on the thread that loads the library, read later on the engine's thread.
std::atomic<void*> g_vm{nullptr};
}  // namespace

void setJavaVM(void* vm) { g_vm.store(vm, std::memory_order_release); }

void* javaVM() { return g_vm.load(std::memory_order_acquire); }

}  // namespace engine
