#pragma once

#include <string_view>

namespace kpv {

// Whether a name (a row, column, table or unit code) matches a reference
// pattern, without regard to case.
//  - "*" matches everything; a pattern without '*' or '?' matches the equal name.
//  - Otherwise the pattern is walked up to its first '*': each '?' takes any one
//    character of the name, each other character must be the same; the name may
//    go on beyond the walk ("5*" and "5?" both match "501"; "*5" matches all).
//  - A name holding '/' is compared piece by piece (an id such as CH/02/5001):
//    the pattern must have as many '/'-pieces, and each piece is walked as above.
bool PotrivesteNume(std::string_view Nume, std::string_view Sablon);

// Whether a reference part is a pattern ('*' or '?') rather than a plain name.
bool ContineWildcard(std::string_view Text);

} // namespace kpv
