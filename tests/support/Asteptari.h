#pragma once

// Expectations on errors: an operation that must fail fails with the error type and the
// exact text the user is shown.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <exception>
#include <string>

// Instructiune throws Tip (or a type derived from it) whose what() matches Mesaj: a text,
// compared whole, or a matcher such as ::testing::HasSubstr("...").
#define EXPECT_THROW_MESAJ(Instructiune, Tip, Mesaj) \
    EXPECT_THAT([&] { Instructiune; }, ::testing::ThrowsMessage<Tip>(Mesaj))

namespace kpv {

// The what() of the std::exception Operatie throws, or "(nicio eroare)" when it throws none:
// for tables of cases where some rows succeed and others fail.
template <class Functie>
std::string MesajulErorii(Functie&& Operatie) {
    try {
        Operatie();
    } catch (const std::exception& E) {
        return E.what();
    }
    return "(nicio eroare)";
}

} // namespace kpv
