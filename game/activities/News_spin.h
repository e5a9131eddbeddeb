#pragma once
// The steps of the day's spin and news phases, and of the interviews, that the engine's phases run. They work
// on the engine's news, surrogates and interviews and are reached only through those phases and their tests.

#include "Game_engine.h"
#include "Key_list.h"
#include "Product.h"

#include <QString>

namespace NewsSpin {

// ---- spin (Spin.cpp) ----
// The player's whole push on the story today: assigned points, accepted interviews, surrogates spinning it
// today and infiltrated spies; the explanation is written on every call (empty unless more than assigned
// points count). Makes the player's entry for the story when it has none.
double GetSpinPoints(const TGameEngine::TNews& news, TPlayer* player, const TNewsStory& story,
                     QString& explanation);
// One try per hundred points, each after a relations change: successes (key the try's points) and, when none
// succeeded, one failure (key the remainder) are appended.
void AttemptSpin(TGameEngine::TNews& news, TNewsStory& story, TPlayer* player, TIntKeyList& successes,
                 TIntKeyList& failures);
// The group's last member decides the change; every member is named in the spin report.
void ApplySpinOutcome(const TGameEngine::TNews& news, TNewsStory& story, const TIntKeyList& group);
// Spinning another player's story cools both leaders' relations, helping it warms them.
void ApplySpinToRelations(TGameEngine::TNews& news, const TNewsStory& story, TPlayer* player);
// The spin records, of any day, that the player's active surrogates hold on the story.
int CountSpinActivities(const TGameEngine::TSurrogates& surrogates, const TPlayer* player,
                        const TNewsStory& story);
// Ordinary stories close after one spin pass; lasting ones by the daily scandal chance.
void ExhaustStory(TGameEngine::TNews& news, TNewsStory& story);
// Every spin entry goes, and the surrogates' spin work of today on the day's stories.
void ClearSpins(TGameEngine::TNews& news);

// ---- the news phase (News_phase.cpp) ----
void AddInitialHeadline(TGameEngine::TNews& news);
void SortDailyStories(TGameEngine::TNews& news);
void ApplyNewsPower(TGameEngine::TNews& news);
void CloseFadingStories(TGameEngine::TNews& news);
// Per player counted this turn: the sum of its stories' powers, in the order first counted; emptied on a
// turn's first day and not saved (a turn's days run in one go).
TIntKeyList& NewsPowerTally(const TGameEngine::TNews& news);
// Only in the US presidential edition: a one-percent chance a day for each active player of a concert, a
// small favourable story and a note.
void RunPopConcerts(TGameEngine::TNews& news, const TProduct& product);

// ---- interviews (Interviews.cpp) ----
// Every active player's accepted offers are held (the leader pays 5 energy each), all offers go, and the
// day's new ones are made; nothing in the US congressional edition.
void RunInterviewDay(TGameEngine::TInterviews& interviews, const TProduct& product);
// Two draws, strength against challenge; a clear result is a story about a drawn issue and a note.
void ResolveInterview(TGameEngine::TInterviews& interviews, TPlayer* player,
                      const TPlayer::TInterviewOffer& offer, bool forViceLeader);

} // namespace NewsSpin
