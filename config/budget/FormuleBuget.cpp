/*
 * Reads a configured activity by splitting it at its slash, joins codes into signed formulas and
 * puts dots into codes, with functions that share no state and do not check that a code consists
 * of digits.
 */
#include "config/budget/FormuleBuget.h"

#include "core/text/TextFormat.h"

namespace kpv {

TActivitateBuget CitesteActivitate(const std::string& Valoare) {
    const auto Bara = Valoare.find('/');
    if (Bara == std::string::npos)
        return {{}, kpv::KeepDigits(Valoare)};
    // Only the first slash separates source and key; a later one ends up in the key part, where
    // only digits are kept.
    return {Valoare.substr(0, Bara), kpv::KeepDigits(std::string_view(Valoare).substr(Bara + 1))};
}

std::string FormulaPlusMinus(const std::vector<std::string>& Plus, const std::vector<std::string>& Minus,
                             const std::function<std::string(const std::string& Cod)>& Termen) {
    std::string Text;
    for (const std::string& P : Plus)
        Text = Text.empty() ? Termen(P) : Text + "+" + Termen(P);
    // Comes after the Plus terms, so "0-" is written only while the text is still empty: no Plus
    // and Minus 01, 02 give "0-{01}-{02}".
    for (const std::string& M : Minus)
        Text = Text.empty() ? "0-" + Termen(M) : Text + "-" + Termen(M);
    return Text;
}

std::string FormateazaCodCuPuncte(std::string_view Cod) {
    std::string Text;
    for (std::size_t I = 0; I < Cod.size(); I += 2) {
        if (!Text.empty())
            Text += '.';
        // substr stops at the end of the code, so an odd length leaves a last group of one
        // character.
        Text += Cod.substr(I, 2);
    }
    return Text;
}

std::string FormateazaContCuPuncte(std::string_view Cont) {
    if (Cont.size() != 7)
        return std::string(Cont);
    std::string Text(Cont.substr(0, 3));
    Text += '.';
    Text += Cont.substr(3, 2);
    Text += '.';
    Text += Cont.substr(5, 2);
    return Text;
}

std::string TaieSpatii(std::string_view Text) {
    constexpr std::string_view Spatii = " \t\r\n";
    const auto Inceput = Text.find_first_not_of(Spatii);
    // A blank text has to leave here, because substr throws std::out_of_range when it starts at
    // npos.
    if (Inceput == std::string_view::npos)
        return {};
    const auto Sfarsit = Text.find_last_not_of(Spatii);
    return std::string(Text.substr(Inceput, Sfarsit - Inceput + 1));
}

} // namespace kpv
