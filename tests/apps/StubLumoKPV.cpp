// Stands in for LumoKPV in the centre's tests: writes its working folder and its arguments,
// each ended by a NUL byte, to the file named by KPV_STUB_RECORD (written beside it first,
// then renamed, so a reader never sees half of it).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int Argc, char** Argv) {
    const char* Record = std::getenv("KPV_STUB_RECORD");
    if (Record == nullptr)
        return 2;
    std::string Folder(4096, '\0');
    if (::getcwd(Folder.data(), Folder.size()) == nullptr)
        return 3;
    Folder.resize(Folder.find('\0'));
    const std::string Partial = std::string(Record) + ".part";
    {
        std::ofstream Out(Partial, std::ios::binary);
        Out << Folder << '\0';
        for (int I = 1; I < Argc; ++I)
            Out << Argv[I] << '\0';
    }
    return std::rename(Partial.c_str(), Record) == 0 ? 0 : 4;
}
