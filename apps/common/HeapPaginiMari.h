#pragma once
// A large statement puts tens of megabytes of small objects on the heap. Taken in 4 KB
// pages each page costs a fault, and where faults are dear (a virtual machine) a first
// load pays for them more than for the load itself; glibc takes the heap's memory in 2 MB
// pages instead when the process starts with its "glibc.malloc.hugetlb=1" tunable.
#include <optional>
#include <string>
#include <string_view>

namespace kpv {

// The GLIBC_TUNABLES a process should start with, given what it has (Actuale, nullptr
// when unset) and the system's transparent huge page setting (the text of
// transparent_hugepage/enabled); nullopt when it should start as it is: the tunable
// already said, 2 MB pages never granted, or granted to every region anyway.
std::optional<std::string> TunabileCuHeapInPaginiMari(const char* Actuale, std::string_view SetarePaginiMari);

// Called first thing in main, before any thread: starts the program again, once, in place
// of this process and with the same arguments, its heap in 2 MB pages; returns when it
// need not or cannot (the program then goes on as it is). Programs started from it inherit
// the tunable.
void PornesteCuHeapInPaginiMari(char** Argv);

} // namespace kpv
