#pragma once
// The message of the exception an operation throws, or "(nicio eroare)" when it throws none.
#include <exception>
#include <functional>
#include <string>

inline std::string Eroare(const std::function<void()>& Operatie)
{
    try {
        Operatie();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nicio eroare)";
}
