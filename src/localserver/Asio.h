#pragma once

// The networking library, with the one warning it raises under the thread checker turned off.
#if defined(__SANITIZE_THREAD__)
// Asio fences its queues with std::atomic_thread_fence, which the thread checker cannot follow; it warns.
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include <asio.hpp>
