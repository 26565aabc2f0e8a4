// Stands in for LumoKPV in the centre's tests: writes its working folder and its arguments,
// each ended by a NUL byte, to the file named by KPV_STUB_RECORD (written beside it first,
// then renamed, so a reader never sees half of it).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    const char* record = std::getenv("KPV_STUB_RECORD");
    if (record == nullptr)
        return 2;
    std::string folder(4096, '\0');
    if (::getcwd(folder.data(), folder.size()) == nullptr)
        return 3;
    folder.resize(folder.find('\0'));
    const std::string partial = std::string(record) + ".part";
    {
        std::ofstream out(partial, std::ios::binary);
        out << folder << '\0';
        for (int i = 1; i < argc; ++i)
            out << argv[i] << '\0';
    }
    return std::rename(partial.c_str(), record) == 0 ? 0 : 4;
}
