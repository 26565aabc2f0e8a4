#include "apps/common/HeapPaginiMari.h"

#include "core/bank/TMemorieTabele.h"

#include <cstddef>
#include <cstdlib>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace kpv {

namespace {

constexpr std::string_view Tunabil = "glibc.malloc.hugetlb";

} // namespace

std::optional<std::string> TunabileCuHeapInPaginiMari(const char* Actuale, std::string_view SetarePaginiMari) {
    // "always [madvise] never": the word in brackets is the one in force. Under "always"
    // the heap has them already.
    if (SetarePaginiMari.find("[madvise]") == std::string_view::npos)
        return std::nullopt;
    const std::string_view Are = Actuale ? Actuale : "";
    if (Are.find(Tunabil) != std::string_view::npos)
        return std::nullopt;
    std::string Noi(Are);
    if (!Noi.empty())
        Noi += ':';
    return Noi.append(Tunabil).append("=1");
}

void PornesteCuHeapInPaginiMari(char** Argv) {
#if defined(__linux__) && defined(__GLIBC__)
    const auto Noi = TunabileCuHeapInPaginiMari(std::getenv("GLIBC_TUNABLES"), TMemorieTabele::SetarePaginiMari());
    if (!Noi || setenv("GLIBC_TUNABLES", Noi->c_str(), 1) != 0)
        return;
    // By its own path, not /proc/self/exe, so that the process keeps its name. The tunable
    // now set, the program started again returns above.
    char Cale[4096];
    const ssize_t Lungime = readlink("/proc/self/exe", Cale, sizeof Cale - 1);
    if (Lungime <= 0 || static_cast<std::size_t>(Lungime) >= sizeof Cale - 1)
        return;
    Cale[Lungime] = '\0';
    execv(Cale, Argv);
#else
    (void)Argv;
#endif
}

} // namespace kpv
