// Heap allocations counted by the bench binary's own global operator new.
#pragma once

namespace bench {

// Every operator new (all forms) since the program started.
long allocationCount();

}  // namespace bench
