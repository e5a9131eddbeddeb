#pragma once
// One running game. The engine is made of member parts held by value, each grouping the settings and the
// working state of one concern; the parts reach each other through their engine pointer. A default-made
// engine is empty and linked: every list exists and is empty, nothing has been read. Game creation from a
// campaign and the saved-game reader fill it; tests build the objects they need around an empty one.
//
// Adding a member part: declare its type in the section of its subsystem below (a nested struct, so that its
// name is TGameEngine::TName; its operations live in a source file of the subsystem's folder), then its
// member in the same section. A part that needs the engine takes it in its constructor and is declared as
// `TName Name{this};`, so no separate linking step has to be kept in step with the member list. Members are
// made in declared order and destroyed in reverse.

#include "Engine_host.h"

// Headers of the member parts, one block per subsystem.
// -- units --

// -- people --

// -- players --

// -- dealings --

// -- engine --

// -- activities --

// -- turns --

class TGameEngine {
    // First, so that the host exists before any part is made and after every part is gone.
    THeadlessHost headless;
    TEngineHost* host = &headless;

public:
    TGameEngine();
    ~TGameEngine();
    TGameEngine(const TGameEngine&) = delete;
    TGameEngine& operator=(const TGameEngine&) = delete;

    // The program around the game. Never null: the headless host until another is set.
    TEngineHost& Host() const { return *host; }
    // The host must outlive the engine or be replaced first; null puts the headless host back.
    void SetHost(TEngineHost* newHost);

    // ===== units: political units, elections, seats, vote shares, polls =====

    // ===== people: issues, platforms, leaders, parties, debates, conventions, interviewers =====

    // ===== players: players, ads, headquarters, news, economy, research, spies, surrogates =====

    // ===== dealings: endorsers, scripted events, relations, offers =====

    // ===== engine: calendar, scenario texts, settings, set-up =====

    // ===== activities: daily activities, computer players =====

    // ===== turns: turn loop, election days, government formation, score =====
};
