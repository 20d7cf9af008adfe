// Heap allocations counted by the bench binary's own global operator new and SDL's allocator.
#pragma once

namespace bench {

// Every operator new (all forms) since the program started, and every allocation SDL made
// through its own allocator (SDL_malloc, SDL_calloc, SDL_realloc) once countSdlAllocations ran.
long allocationCount();

// Routes SDL's allocator through the count; call it first thing in main, before SDL runs.
void countSdlAllocations();

}  // namespace bench
