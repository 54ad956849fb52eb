// Under the leak check no library is ever unloaded. The GL driver loads libraries with thread-local storage
// of their own and unloads them again when its display ends; the leak check then reads that storage's stale
// record at the end of the run and stops with a fault of its own, and what an unloaded library held could not
// be told from a leak either. A test program that defines this takes the place of the system's unloading.
extern "C" int dlclose(void*) { return 0; }
