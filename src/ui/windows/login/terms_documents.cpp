/*
 * Holds two legal texts as constant tables of typed lines and hands them out by number.
 * terms_document returns a reference to a table, so the caller reads it in place and has nothing
 * to free. The tables are built during static initialisation and live until the program ends;
 * static initialisers in other files must not ask for them, as they may not be built yet.
 */
#include "ui/windows/login/terms_documents.h"

namespace pq {

namespace {

// Lines stand in reading order, a heading before its bullet points, and the kind letter is the
// only structure. Each text is a view of a string literal, which lives as long as the program; a
// view of a temporary std::string would dangle here. A long entry is split into adjacent literals
// that the language joins without a gap, so the space at the break belongs inside the quotes:
// "before you " and "play." give "before you play."
const std::vector<TermsLine> TERMS_OF_USE = {
    {'P', "By making an account or by playing Brackenholme you agree to these terms. Please read them before you "
          "play."},
    {'H', "Who may play"},
    {'B', "You must be at least 13 years old. If you are under the age of majority where you live, a parent or "
          "guardian must agree to these terms for you."},
    {'H', "Your account"},
    {'B', "An account belongs to one person. Do not share, sell, buy or trade accounts."},
    {'B', "Keep your password to yourself. You are responsible for what happens with your account."},
    {'B', "You may run at most two game windows on one computer at the same time."},
    {'H', "Fair play"},
    {'B', "Do not use cheats, hacks or altered game files."},
    {'B', "Do not use bots or macro programs from outside the game. The game's own auto-play is allowed."},
    {'B', "If you find a fault in the game, report it to us instead of using it."},
    {'B', "Do not attack, overload or probe our servers or network."},
    {'H', "How you treat other players"},
    {'B', "No insults, threats, hate speech, sexual content or harassment."},
    {'B', "No spam, no advertising, and never pretend to be a member of our staff."},
    {'H', "Gold, items and characters"},
    {'B', "In-game gold, items and characters have no real-money value and are not your property."},
    {'B', "Trade them inside the game only; selling them for real money is not allowed."},
    {'B', "While the game is being tested, we may reset characters, items or gold."},
    {'H', "Sanctions"},
    {'B', "If you break these rules we may warn you, mute you, take back what you gained unfairly, or ban your "
          "account for a time or for good."},
    {'H', "Licence and ownership"},
    {'B', "The source code of the game is offered under its own licence, which you can read with the code."},
    {'B', "The art, sounds, maps, texts and the name Brackenholme belong to their makers."},
    {'H', "Changes and warranty"},
    {'B', "The game is offered as it is, without any warranty, and may change or stop at any time."},
    {'B', "We will tell you about major changes to these terms before they apply."},
    {'H', "Law and contact"},
    {'B', "These terms follow the law of the place where the game is run; your rights as a consumer under your own "
          "law stay untouched."},
    {'B', "Questions and support: support@example.org"},
};

// The minimum age of 13 stands both here and in TERMS_OF_USE, so a change to one needs the same
// change in the other.
const std::vector<TermsLine> PRIVACY_POLICY = {
    {'P', "This policy says which data Brackenholme keeps about you, why, and what you can ask of us."},
    {'H', "What we store"},
    {'B', "Your account name, and your password only in a form that cannot be turned back into the password."},
    {'B', "Your IP address and an identifier of your computer, to keep accounts safe and to enforce bans."},
    {'B', "Your characters and what they do in the game, so that the game can go on where you left it."},
    {'B', "Chat messages and server logs, to handle reports and find cheating."},
    {'B', "Your e-mail address, only if you give one, to help you get your account back."},
    {'B', "We collect nothing else: no real name, no address, no payment data."},
    {'H', "Who sees it"},
    {'B', "Our staff and the company that hosts our servers, only as far as their work needs it."},
    {'B', "Other players see your character names, their looks and what you say in public chat."},
    {'B', "We never sell your data, and we hand it over only when the law requires it."},
    {'H', "How long we keep it"},
    {'B', "Chat and cheat logs for up to 90 days, longer only while a case about them is open."},
    {'B', "Account data for as long as the account exists."},
    {'H', "Your rights"},
    {'B', "You may ask to see, correct or delete your data; we answer within 30 days."},
    {'B', "Records of bans are kept even after an account is deleted."},
    {'H', "Children"},
    {'B', "Players must be at least 13 years old; accounts of younger children are deleted when we learn of them."},
    {'H', "Law and contact"},
    {'B', "This policy follows the privacy law of the place where the game is run."},
    {'B', "Questions about your data: privacy@example.org"},
};

// The fallback has to outlive the call because terms_document returns a reference; a vector made
// inside the function would be gone before the caller could read it.
const std::vector<TermsLine> EMPTY;

}  // namespace

const std::vector<TermsLine>& terms_document(uint8_t document) {
    // The parameter is unsigned, so a caller's -1 arrives as 255 and takes the default branch like
    // any other unknown number. The result can be looped over without a null check.
    switch (document) {
    case 0:
        return TERMS_OF_USE;
    case 1:
        return PRIVACY_POLICY;
    default:
        return EMPTY;
    }
}

}  // namespace pq
