#pragma once
// A deal one player puts to another: political influence points (PIPs) and terms on the side the offering
// leader gives, and the same on the side it asks for in return. Offers live only while a deal is put
// together or weighed; they are never part of a saved game. Whoever makes an offer owns it; the offer owns
// its terms.

#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class TLeader;

// One promise of a deal. The kind is one of the offer's 19 term kinds.
struct TOfferTerm {
    int Kind = 0;
};

class TOffer {
public:
    // The term kinds. The negotiation page turns a picked name back into its kind, so the names differ.
    enum TTermKind {
        NothingElse,
        NonAggressionPact,
        OfferEndorsement,
        ReceiveEndorsement,
        OfferSurrogate,
        ReceiveSurrogate,
        Coalition,
        OfferVpSlot,
        ReceiveVpSlot,
        OfferDeputySlot,
        ReceiveDeputySlot,
        OfferCabinetSlot,
        ReceiveCabinetSlot,
        OfferWithdrawal,
        ReceiveWithdrawal,
        OfferConfidenceAndSupply,
        ReceiveConfidenceAndSupply,
        OfferChangeIssuePosition,
        ReceiveChangeIssuePosition,
        TermKindCount
    };
    static bool IsTermKind(int kind) { return kind >= 0 && kind < TermKindCount; }
    // The kind's name; empty for a number that is no kind.
    static QString TermKindText(int kind);
    // The name followed at once by what the term promises, spoken to the offering player; empty for a
    // number that is no kind.
    static QString TermDescription(int kind);
    // The kind whose name is exactly the text (letter case and blanks count); -1 for any other text, a kind
    // AddTerm refuses.
    static int TermKindFromText(const QString& text);

    using TTerms = std::vector<std::unique_ptr<TOfferTerm>>;

    // Both sides empty. Neither leader is looked at; both must outlive the offer.
    TOffer(TLeader* from, TLeader* to) : From(from), To(to) {}
    TOffer(const TOffer&) = delete;
    TOffer& operator=(const TOffer&) = delete;

    TLeader* const From;
    TLeader* const To;
    // 1 while the offer stands; 3 once the engine carries it out.
    int Status = 1;
    // Never negative. While the negotiation page builds an offer, the given points are already taken from
    // the offering leader's balance.
    int GivenPips = 0;
    int ReceivedPips = 0;

    // The terms of each side in the order added.
    const TTerms& GivenTerms() const { return givenTerms; }
    const TTerms& ReceivedTerms() const { return receivedTerms; }

    // Appends the term to the given side, or to the received side, and takes it over. A term whose kind is
    // none of the 19 is refused (and freed): false. A kind already present, on either side, is added again.
    bool AddTerm(std::unique_ptr<TOfferTerm> term, bool given);
    // Takes the term out of the side that holds it and frees it; the later terms of that side move up one
    // place. A term the offer does not hold is left alone.
    void RemoveTerm(const TOfferTerm* term);

    // Whether either side holds a term of the kind.
    bool HasTerm(int kind) const;
    // True when the offer asks no more points than it gives and all its terms, at least one, are of the kind.
    bool HasOnlyTerm(int kind) const;
    // The first term of the kind, the given side first; null when none. The term stays in the offer.
    TOfferTerm* FindTerm(int kind) const;

    // Appends the lines the receiving player reads: who offers, what is given, what is asked in return. The
    // lines already in the list stay.
    void Describe(QStringList& lines) const;

private:
    TTerms givenTerms;
    TTerms receivedTerms;
};
