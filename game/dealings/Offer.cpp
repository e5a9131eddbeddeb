#include "Offer.h"

#include "Leader.h"
#include "Relations.h"

#include <algorithm>
#include <array>

namespace {

struct TTermWords {
    const char* name;
    const char* explanation;
};

// In kind order. The pact's explanation is made with its length in days.
constexpr std::array<TTermWords, TOffer::TermKindCount> termWords{{
    {"Nothing else", " beyond any PIPs."},
    {"Non-Aggression Pact", nullptr},
    {"Offer > Endorsement", " > you withdraw and endorse, delegates to them if contested convention."},
    {"Receive > Endorsement", " > they withdraw and endorse you, delegates to you if contested convention."},
    {"Offer > Surrogate", " > you withdraw, endorse, and become a potential surrogate."},
    {"Receive > Surrogate", " > they withdraw, endorse, and become a potential surrogate."},
    {"Coalition", " > a formal coalition, where the two parties work as one in government."},
    {"Offer > VP Slot", " > they withdraw, endorse, and become your VP nominee."},
    {"Receive > VP Slot", " > you withdraw, endorse, and become their VP nominee."},
    {"Offer > Deputy Slot", " > they become the deputy leader in a new government, -5 to your highscore."},
    {"Receive > Deputy Slot", " > you become the deputy leader in a new government."},
    {"Offer > Cabinet Slot", " > if you win, they receive a cabinet slot in a new government."},
    {"Receive > Cabinet Slot", " > if they win, you receive a cabinet slot in a new government."},
    {"Offer > Withdrawal", " > you withdraw from the nomination process."},
    {"Receive > Withdrawal", " > they withdraw from the nomination process."},
    {"Offer > Confidence and Supply", " > you will support on key votes, allows minority government."},
    {"Receive > Confidence and Supply", " > they will support on key votes, allows minority government."},
    {"Offer > Change Issue Position", " > you will change position on an issue, -5 to your highscore."},
    {"Receive > Change Issue Position", " > they will change position on an issue."},
}};

QString PipsText(int pips) {
    return QString::number(pips) + (pips == 1 ? QStringLiteral(" PIP") : QStringLiteral(" PIPs"));
}

// One side's lines: its points, then its terms by name, each after the first line joined with " + ".
void DescribeSide(QStringList& lines, int pips, const TOffer::TTerms& terms) {
    if (pips > 0)
        lines.append(PipsText(pips));
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const QString name = TOffer::TermKindText(terms[i]->Kind);
        lines.append(pips > 0 || i > 0 ? QStringLiteral(" + ") + name : name);
    }
}

} // namespace

QString TOffer::TermKindText(int kind) {
    if (!IsTermKind(kind))
        return {};
    return QString::fromLatin1(termWords[static_cast<std::size_t>(kind)].name);
}

QString TOffer::TermDescription(int kind) {
    if (!IsTermKind(kind))
        return {};
    if (kind == NonAggressionPact)
        return TermKindText(kind) + QStringLiteral(" > no attacks for ") +
               QString::number(TRelations::PactDays) + QStringLiteral(" days.");
    return TermKindText(kind) + QString::fromLatin1(termWords[static_cast<std::size_t>(kind)].explanation);
}

int TOffer::TermKindFromText(const QString& text) {
    for (int kind = 0; kind < TermKindCount; ++kind)
        if (TermKindText(kind) == text)
            return kind;
    return -1;
}

bool TOffer::AddTerm(std::unique_ptr<TOfferTerm> term, bool given) {
    if (!term || !IsTermKind(term->Kind))
        return false;
    (given ? givenTerms : receivedTerms).push_back(std::move(term));
    return true;
}

void TOffer::RemoveTerm(const TOfferTerm* term) {
    for (TTerms* side : {&givenTerms, &receivedTerms}) {
        const auto found =
            std::find_if(side->begin(), side->end(), [term](const auto& held) { return held.get() == term; });
        if (found != side->end()) {
            side->erase(found);
            return;
        }
    }
}

TOfferTerm* TOffer::FindTerm(int kind) const {
    for (const TTerms* side : {&givenTerms, &receivedTerms})
        for (const auto& term : *side)
            if (term->Kind == kind)
                return term.get();
    return nullptr;
}

bool TOffer::HasTerm(int kind) const {
    return FindTerm(kind) != nullptr;
}

bool TOffer::HasOnlyTerm(int kind) const {
    if (ReceivedPips > GivenPips)
        return false;
    bool found = false;
    for (const TTerms* side : {&givenTerms, &receivedTerms})
        for (const auto& term : *side) {
            if (term->Kind != kind)
                return false;
            found = true;
        }
    return found;
}

void TOffer::Describe(QStringList& lines) const {
    // An offer put together before its leader is known still reads as a whole description.
    lines.append(From ? From->Name.FullName() + QStringLiteral(" is offering ...")
                      : QStringLiteral("Offering ..."));
    DescribeSide(lines, GivenPips, givenTerms);
    const bool givesSomething = GivenPips > 0 || !givenTerms.empty();
    if (!givesSomething)
        lines.append(QStringLiteral("nothing"));
    if (ReceivedPips <= 0 && receivedTerms.empty())
        return;
    if (givesSomething)
        lines.append(QString());
    lines.append(QStringLiteral("In return for ..."));
    DescribeSide(lines, ReceivedPips, receivedTerms);
}
