#pragma once
// The headlines a policy speech that made the news without backfiring can get: the speech's story draws
// its text from one of the two lists.

#include <QString>
#include <QStringList>

class TGameEngine;
class TLeader;
class ViceLeader;
struct TActivity;

// A speech on the activity's issue, for the cause of the player whose candidate the activity's target names
// (the speaker's own, or a rival's: an attack). It costs 10 Energy Points and uses the issue's speech up;
// then the news roll, the backfire roll with its lasting penalty, or the effect roll, the lasting bonus roll
// and the headline's story; every speech aimed at a rival lowers both candidates' relations by one. The
// candidate's Energy Points may go below 0, the running mate's stop at 0, and the bonus or penalty always
// goes to the candidate. One whose issue or target names nothing, or a running mate's without a candidate,
// is logged and skipped without cost or draw.
void DoLeaderPolicySpeech(TGameEngine& engine, TLeader* leader, const TActivity& activity);
void DoViceLeaderPolicySpeech(TGameEngine& engine, ViceLeader* mate, const TActivity& activity);

// A speech for the speaker's own cause: four texts, the last with "Her " for a woman, else "His ".
void AddOwnCauseSpeechHeadlines(QStringList& list, const QString& speaker, bool female,
                                const QString& issueName, const QString& nationName);
// A speech against a rival's candidate: three texts.
void AddRivalSpeechHeadlines(QStringList& list, const QString& speaker, const QString& rival,
                             const QString& issueName, const QString& nationName);
