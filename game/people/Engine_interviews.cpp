#include "Game_engine.h"
#include "Save_steps.h"

namespace {

constexpr int InterviewerLines = 4;

} // namespace

void TGameEngine::TInterviews::Save(TSaveWriter& writer) const {
    WriteCount(writer, static_cast<qsizetype>(Interviewers.size()));
    for (const auto& interviewer : Interviewers)
        interviewer->Save(writer);
}

void TGameEngine::TInterviews::Load(TSaveReader& reader) {
    const int count = ReadCount(reader, InterviewerLines);
    for (int i = 0; i < count; ++i) {
        auto interviewer = std::make_unique<TInterviewer>();
        interviewer->Load(reader);
        Interviewers.push_back(std::move(interviewer));
    }
}
