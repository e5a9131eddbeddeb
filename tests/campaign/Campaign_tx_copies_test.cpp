#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "File_utilities.h"
#include "Folders.h"
#include "Product.h"
#include "Scripted_messages.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace {

const QString InvalidName =
    QStringLiteral("Invalid folder name! Characters such as *, ?, <, >, /, \\, |, \", and : "
                   "are not valid for folder names.");
const QString Overwrite = QStringLiteral("This scenario already exists. Overwrite?");

void WriteFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every file and folder under the root, by relative path, with the bytes of the files.
QMap<QString, QByteArray> Tree(const QString& root) {
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = QDir(root).relativeFilePath(info.filePath());
        QFile file(info.filePath());
        tree.insert(relative, info.isDir()
                                  ? QByteArray("<folder>")
                                  : (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()));
    }
    return tree;
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Records the name each prompt offers, so that a test can see what the user was shown.
class TPromptLog : public TScriptedMessages {
public:
    QStringList offered;
    QStringList captions;
    QStringList prompts;

    bool PromptText(const TTextPromptRequest& request, QString& answer) override {
        offered << request.value;
        captions << request.caption;
        prompts << request.prompt;
        return TScriptedMessages::PromptText(request, answer);
    }
    // The boxes shown besides the prompts.
    QStringList Boxes() const {
        QStringList boxes;
        for (const TShown& s : shown)
            if (s.title != QLatin1String("Scenario Folder Name"))
                boxes << s.title + QStringLiteral(": ") + s.text;
        return boxes;
    }
};

// Temporary program and documents roots, and a campaign folder outside both to copy from.
class CampaignSaveAs : public ::testing::Test {
protected:
    QTemporaryDir root;
    TFolderRootsScope roots{root.filePath("program"), root.filePath("documents")};
    QString userFolder = root.filePath("documents") + QLatin1Char('/') + ProductInfo.LongProductName +
                         QStringLiteral("/user_scenarios");
    QString source = root.filePath("scenarios/Rivira 2024");

    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        WriteFile(source + "/scenario.xml", "<scenario><name>Rivira</name></scenario>");
        WriteFile(source + "/parties.xml", "<parties/>");
        WriteFile(source + "/party_images/red.bmp", "BMred");
        WriteFile(source + "/party_images/deep/blue.bmp", "BMblue");
    }

    QString UserPath(const QString& name) const { return userFolder + QLatin1Char('/') + name; }
};

} // namespace

TEST(CampaignFolderNames, MakeUniqueFolderNameNumbersFromTwoWithABlank) {
    QTemporaryDir root;
    const QString base = root.filePath("X");
    struct TCase {
        const char* label;
        QStringList folders;
        QStringList files;
        QString expected;
    };
    const TCase cases[] = {
        {"nothing there", {}, {}, "X"},
        {"numbered folders beside a free name", {"X 2", "X 3"}, {}, "X"},
        {"the name taken", {"X"}, {}, "X 2"},
        {"the name and the next two taken", {"X", "X 2", "X 3"}, {}, "X 4"},
        {"a file of the name", {}, {"X"}, "X 2"},
        {"a gap in the numbers", {"X", "X 3"}, {}, "X 2"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        QDir(root.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(root.path()));
        for (const QString& folder : c.folders)
            ASSERT_TRUE(QDir().mkpath(root.filePath(folder)));
        for (const QString& file : c.files)
            WriteFile(root.filePath(file), "x");
        EXPECT_EQ(TCampaignTx::MakeUniqueFolderName(base), root.filePath(c.expected));
    }
}

TEST_F(CampaignSaveAs, CopiesTheWholeFolderUnderTheOfferedName) {
    TPromptLog messages;
    messages.promptAnswers = {"Rivira 2024"};
    const auto before = Tree(source);

    EXPECT_EQ(TCampaignTx::SaveAsFolder(source), UserPath("Rivira 2024"));
    EXPECT_EQ(messages.offered, QStringList{"Rivira 2024"});
    EXPECT_EQ(messages.captions, QStringList{"Scenario Folder Name"});
    EXPECT_EQ(messages.prompts, QStringList{"Enter the new folder name of your scenario."});
    EXPECT_TRUE(messages.Boxes().isEmpty()) << messages.Boxes().join('\n').toStdString();
    EXPECT_EQ(Tree(UserPath("Rivira 2024")), before);
    EXPECT_EQ(Tree(source), before);
    EXPECT_EQ(Entries(userFolder), QStringList{"Rivira 2024"});
}

TEST_F(CampaignSaveAs, OffersTheFirstFreeNumberedNameAndTakesTheTypedOne) {
    ASSERT_TRUE(QDir().mkpath(UserPath("Rivira 2024")));
    ASSERT_TRUE(QDir().mkpath(UserPath("Rivira 2024 2")));
    TPromptLog messages;
    messages.promptAnswers = {"Mine"};

    EXPECT_EQ(TCampaignTx::SaveAsFolder(source + "/"), UserPath("Mine"));
    EXPECT_EQ(messages.offered, QStringList{"Rivira 2024 3"});
    EXPECT_EQ(Tree(UserPath("Mine")), Tree(source));
}

TEST_F(CampaignSaveAs, CancelCopiesNothing) {
    TPromptLog messages;
    messages.promptAnswers = {QString()};

    EXPECT_EQ(TCampaignTx::SaveAsFolder(source), QString());
    EXPECT_TRUE(Entries(userFolder).isEmpty());
    EXPECT_TRUE(messages.Boxes().isEmpty());
}

TEST_F(CampaignSaveAs, AnInvalidNameIsRefusedAndOfferedAgain) {
    const QString names[] = {"", "a:b", "a/b", "..\\x", "..", "CON", "x.", "x ", "a\"b"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        TPromptLog messages;
        messages.promptAnswers = {name, QString()};

        EXPECT_EQ(TCampaignTx::SaveAsFolder(source), QString());
        EXPECT_EQ(messages.offered, (QStringList{"Rivira 2024", name}));
        EXPECT_EQ(messages.Boxes(), QStringList{"Error: " + InvalidName});
        EXPECT_TRUE(Entries(userFolder).isEmpty());
        EXPECT_TRUE(Entries(root.filePath("documents")).size() == 1)
            << "nothing made beside the product folder";
    }
}

TEST_F(CampaignSaveAs, NoToOverwriteAsksAgainAndYesReplacesTheFolderWhole) {
    WriteFile(UserPath("Old") + "/scenario.xml", "<scenario><name>Old</name></scenario>");
    WriteFile(UserPath("Old") + "/stale.xml", "<stale/>");
    WriteFile(UserPath("Old") + "/party_images/gone.bmp", "BMgone");
    WriteFile(UserPath("Other") + "/scenario.xml", "<scenario/>");
    TPromptLog messages;
    messages.promptAnswers = {"Old", "Old"};
    messages.answers = {false, true};

    EXPECT_EQ(TCampaignTx::SaveAsFolder(source), UserPath("Old"));
    EXPECT_EQ(messages.offered, (QStringList{"Rivira 2024", "Old"}));
    EXPECT_EQ(messages.Boxes(), (QStringList{"Message: " + Overwrite, "Message: " + Overwrite}));
    EXPECT_EQ(Tree(UserPath("Old")), Tree(source));
    EXPECT_EQ(Entries(userFolder), (QStringList{"Old", "Other"}));
}

TEST_F(CampaignSaveAs, TheCampaignsOwnFolderIsASaveInPlace) {
    WriteFile(UserPath("Mine") + "/scenario.xml", "<scenario><name>Mine</name></scenario>");
    WriteFile(UserPath("Mine") + "/extra.txt", "kept");
    const auto before = Tree(UserPath("Mine"));
    TPromptLog messages;
    messages.promptAnswers = {"Mine"};

    EXPECT_EQ(TCampaignTx::SaveAsFolder(UserPath("Mine")), UserPath("Mine"));
    EXPECT_EQ(messages.offered, QStringList{"Mine 2"});
    EXPECT_TRUE(messages.Boxes().isEmpty()) << messages.Boxes().join('\n').toStdString();
    EXPECT_EQ(Tree(UserPath("Mine")), before);
    EXPECT_EQ(Entries(userFolder), QStringList{"Mine"});
}

TEST_F(CampaignSaveAs, AFailedCopyIsReportedAndLeavesNothingBehind) {
    WriteFile(UserPath("Old") + "/scenario.xml", "<scenario><name>Old</name></scenario>");
    const auto old = Tree(UserPath("Old"));
    const QString missing = root.filePath("scenarios/Gone");
    struct TCase {
        const char* label;
        QString name;
        std::deque<bool> answers;
    };
    const TCase cases[] = {{"into a new folder", "New", {}}, {"over an existing folder", "Old", {true}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        TPromptLog messages;
        messages.promptAnswers = {c.name};
        messages.answers = c.answers;

        EXPECT_EQ(TCampaignTx::SaveAsFolder(missing), QString());
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.back().title, "File Error");
        EXPECT_TRUE(messages.shown.back().text.contains("Gone")) << messages.shown.back().text.toStdString();
        EXPECT_EQ(Entries(userFolder), QStringList{"Old"});
        EXPECT_EQ(Tree(UserPath("Old")), old);
    }
}

TEST_F(CampaignSaveAs, AFileInTheWayIsRefusedAndTheNameAskedAgain) {
    WriteFile(UserPath("Taken"), "a file");
    TPromptLog messages;
    messages.promptAnswers = {"Taken", "Fresh"};

    EXPECT_EQ(TCampaignTx::SaveAsFolder(source), UserPath("Fresh"));
    EXPECT_EQ(messages.offered, (QStringList{"Rivira 2024", "Taken"}));
    EXPECT_EQ(messages.Boxes(),
              QStringList{"Error: A file of that name is in the way. Please choose another name."});
    EXPECT_EQ(Tree(UserPath("Fresh")), Tree(source));
}

TEST_F(CampaignSaveAs, NoUserCampaignsFolderStopsBeforeAnyQuestion) {
    // A file where the documents folder should be: nothing can be made under it.
    WriteFile(root.filePath("blocked"), "a file");
    TFolderRootsScope blocked(root.filePath("program"), root.filePath("blocked"));
    TPromptLog messages;

    EXPECT_EQ(TCampaignTx::SaveAsFolder(source), QString());
    EXPECT_TRUE(messages.offered.isEmpty());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().title, "Message");
    EXPECT_EQ(messages.shown.back().text, "Error finding user campaigns folder.");
}

// ---- A leader copied within the campaign

namespace {

const char* const Parties = R"(<parties>
  <party id="SOC"><name>Social</name>
    <leaders>
      <leader id="SOC_A" kickstarter="false"><firstname>Ann</firstname><!-- keep -->
        <crusaders><crusader id="SUR"><first_name>Sam</first_name></crusader><crusader id="SUR_2"/></crusaders>
        <attributes leadership="5"/></leader>
      <leader id="SOC_B"><firstname>Bo</firstname></leader>
    </leaders>
  </party>
  <party id="CON"><leaders><leader id="CON_A"/></leaders></party>
</parties>)";

const char* const Endorsers = R"(<endorsers><endorser id="E"><crusader id="sur_3"/></endorser></endorsers>)";

// Ballots of the universal unit and of the regions are not where primaries are held.
const char* const PoliticalUnits = R"(<political_units>
  <political_unit id="ALL">
    <election_events><event><type>PRIMARY</type><ballot><leader id="SOC_A"/></ballot></event></election_events>
    <political_units>
      <political_unit id="R1">
        <election_events><event><type>PRIMARY</type><ballot><leader id="SOC_A"/></ballot></event></election_events>
        <political_units>
          <political_unit id="F1"><election_events>
            <event><type>PRIMARY</type><ballot><leader id="SOC_A"/><leader id="SOC_B"/><leader id="SOC_A"/></ballot></event>
            <event><type>GENERAL</type><ballot><leader id="SOC_A"/></ballot></event>
            <event><type>general</type><ballot><leader id="SOC_A"/></ballot></event>
            <event><type>General</type><ballot><leader id="SOC_A"/></ballot></event>
            <event><type>CAUCUS</type><ballot><leader id="soc_a"/><leader id="SOC_A "/></ballot></event>
            <event><ballot><leader id="SOC_A"/></ballot></event>
            <event><type>PRIMARY</type></event>
          </election_events></political_unit>
          <political_unit id="F2"><election_events>
            <event><type>PRIMARY</type><ballot><leader id="SOC_B"/><leader id="SOC_A"/></ballot></event>
          </election_events></political_unit>
          <political_unit id="F3"/>
        </political_units>
      </political_unit>
      <political_unit id="R2"><political_units><political_unit id="F4"><election_events>
        <event><type>CAUCUS</type><ballot><leader id="SOC_A"/></ballot></event>
      </election_events></political_unit></political_units></political_unit>
    </political_units>
  </political_unit>
</political_units>)";

const char* const Percentages = R"(<percentages>
  <shift><relative_percentage id="SOC">0</relative_percentage>
    <primaries><relative_percentage id="SOC_A">12.5</relative_percentage><relative_percentage id="SOC_B">3</relative_percentage></primaries>
  </shift>
  <shifts><shift year="2021"><primaries><relative_percentage id="SOC_A">1</relative_percentage></primaries></shift></shifts>
  <political_units>
    <political_unit id="F1"><parties><party id="SOC">
      <primaries><leader id="SOC_A" total="10" undecided="2" alienated="1" leaning="3" committed="4"/><leader id="SOC_B" total="7" undecided="0" alienated="0" leaning="0" committed="7"/></primaries>
      <general_election><leader id="SOC_A" total="1"/></general_election>
    </party></parties></political_unit>
    <political_unit id="F2"><parties><party id="SOC"><primaries><leader committed="2" total="5" id="SOC_A" undecided="1"/></primaries></party></parties></political_unit>
    <political_unit id="F3"/>
  </political_units>
</percentages>)";

void Put(TCampaignTx& store, TCampaignFile file, const char* xml) {
    ASSERT_EQ(store.NewDocument(file).Parse(xml), tinyxml2::XML_SUCCESS) << xml;
}

QString Printed(const char* xml) {
    tinyxml2::XMLDocument document;
    EXPECT_EQ(document.Parse(xml), tinyxml2::XML_SUCCESS) << xml;
    return PrintedXml(&document);
}

class CampaignCopyLeader : public ::testing::Test {
protected:
    TCampaignTx store;

    void SetUp() override {
        Put(store, TCampaignFile::Parties, Parties);
        Put(store, TCampaignFile::Endorsers, Endorsers);
        Put(store, TCampaignFile::PoliticalUnits, PoliticalUnits);
        Put(store, TCampaignFile::Percentages, Percentages);
    }

    tinyxml2::XMLElement* Party(const char* id) const { return store.FindParty(id); }
    tinyxml2::XMLElement* Leader(const char* partyId, const char* id) const {
        return TCampaignTx::FindLeader(Party(partyId), id);
    }
    QString PrintedFile(TCampaignFile file) const { return PrintedXml(store.Document(file)); }
};

} // namespace

TEST_F(CampaignCopyLeader, TheCopyIsTheLastLeaderWithTheSourcesContentAndNewSurrogateIds) {
    tinyxml2::XMLElement* copy = store.CopyLeader(Leader("SOC", "SOC_A"), "SOC_NEW", Party("SOC"));

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy, Leader("SOC", "SOC_NEW"));
    // The surrogate ids steer clear of the source's, of each other's and of the endorser's "sur_3".
    EXPECT_EQ(PrintedFile(TCampaignFile::Parties), Printed(R"(<parties>
  <party id="SOC"><name>Social</name>
    <leaders>
      <leader id="SOC_A" kickstarter="false"><firstname>Ann</firstname><!-- keep -->
        <crusaders><crusader id="SUR"><first_name>Sam</first_name></crusader><crusader id="SUR_2"/></crusaders>
        <attributes leadership="5"/></leader>
      <leader id="SOC_B"><firstname>Bo</firstname></leader>
      <leader id="SOC_NEW"><firstname>Ann</firstname><!-- keep -->
        <crusaders><crusader id="SUR_4"><first_name>Sam</first_name></crusader><crusader id="SUR_2_2"/></crusaders>
        <attributes leadership="5"/></leader>
    </leaders>
  </party>
  <party id="CON"><leaders><leader id="CON_A"/></leaders></party>
</parties>)"));
    EXPECT_EQ(PrintedFile(TCampaignFile::Endorsers), Printed(Endorsers));
}

TEST_F(CampaignCopyLeader, EveryFundamentalUnitsPrimaryBallotsListTheCopyWhereTheyListTheSource) {
    store.CopyLeader(Leader("SOC", "SOC_A"), "SOC_NEW", Party("SOC"));

    EXPECT_EQ(PrintedFile(TCampaignFile::PoliticalUnits), Printed(R"(<political_units>
  <political_unit id="ALL">
    <election_events><event><type>PRIMARY</type><ballot><leader id="SOC_A"/></ballot></event></election_events>
    <political_units>
      <political_unit id="R1">
        <election_events><event><type>PRIMARY</type><ballot><leader id="SOC_A"/></ballot></event></election_events>
        <political_units>
          <political_unit id="F1"><election_events>
            <event><type>PRIMARY</type><ballot><leader id="SOC_A"/><leader id="SOC_B"/><leader id="SOC_A"/><leader id="SOC_NEW"/><leader id="SOC_NEW"/></ballot></event>
            <event><type>GENERAL</type><ballot><leader id="SOC_A"/></ballot></event>
            <event><type>general</type><ballot><leader id="SOC_A"/></ballot></event>
            <event><type>General</type><ballot><leader id="SOC_A"/></ballot></event>
            <event><type>CAUCUS</type><ballot><leader id="soc_a"/><leader id="SOC_A "/></ballot></event>
            <event><ballot><leader id="SOC_A"/><leader id="SOC_NEW"/></ballot></event>
            <event><type>PRIMARY</type></event>
          </election_events></political_unit>
          <political_unit id="F2"><election_events>
            <event><type>PRIMARY</type><ballot><leader id="SOC_B"/><leader id="SOC_A"/><leader id="SOC_NEW"/></ballot></event>
          </election_events></political_unit>
          <political_unit id="F3"/>
        </political_units>
      </political_unit>
      <political_unit id="R2"><political_units><political_unit id="F4"><election_events>
        <event><type>CAUCUS</type><ballot><leader id="SOC_A"/><leader id="SOC_NEW"/></ballot></event>
      </election_events></political_unit></political_units></political_unit>
    </political_units>
  </political_unit>
</political_units>)"));
}

TEST_F(CampaignCopyLeader, PrimariesFiguresAreCopiedRowByRowAndGeneralElectionFiguresLeftAlone) {
    store.CopyLeader(Leader("SOC", "SOC_A"), "SOC_NEW", Party("SOC"));

    // A row without some figures gains them empty, and so does its copy.
    EXPECT_EQ(PrintedFile(TCampaignFile::Percentages), Printed(R"(<percentages>
  <shift><relative_percentage id="SOC">0</relative_percentage>
    <primaries><relative_percentage id="SOC_A">12.5</relative_percentage><relative_percentage id="SOC_B">3</relative_percentage><relative_percentage id="SOC_NEW">12.5</relative_percentage></primaries>
  </shift>
  <shifts><shift year="2021"><primaries><relative_percentage id="SOC_A">1</relative_percentage></primaries></shift></shifts>
  <political_units>
    <political_unit id="F1"><parties><party id="SOC">
      <primaries><leader id="SOC_A" total="10" undecided="2" alienated="1" leaning="3" committed="4"/><leader id="SOC_B" total="7" undecided="0" alienated="0" leaning="0" committed="7"/><leader id="SOC_NEW" total="10" undecided="2" alienated="1" leaning="3" committed="4"/></primaries>
      <general_election><leader id="SOC_A" total="1"/></general_election>
    </party></parties></political_unit>
    <political_unit id="F2"><parties><party id="SOC"><primaries><leader committed="2" total="5" id="SOC_A" undecided="1" alienated="" leaning=""/><leader id="SOC_NEW" total="5" undecided="1" alienated="" leaning="" committed="2"/></primaries></party></parties></political_unit>
    <political_unit id="F3"/>
  </political_units>
</percentages>)"));
}

TEST_F(CampaignCopyLeader, ALeaderWithoutPrimariesPlacesIsCopiedIntoTheOtherPartyAlone) {
    const QString units = PrintedFile(TCampaignFile::PoliticalUnits);
    const QString percentages = PrintedFile(TCampaignFile::Percentages);

    tinyxml2::XMLElement* copy = store.CopyLeader(Leader("CON", "CON_A"), "CON_B", Party("CON"));

    EXPECT_EQ(copy, Leader("CON", "CON_B"));
    EXPECT_EQ(PrintedFile(TCampaignFile::PoliticalUnits), units);
    EXPECT_EQ(PrintedFile(TCampaignFile::Percentages), percentages);
}

TEST_F(CampaignCopyLeader, NothingChangesWithoutALeaderAndAPartyOfThisStore) {
    TCampaignTx other;
    Put(other, TCampaignFile::Parties, Parties);
    tinyxml2::XMLElement* foreignLeader = TCampaignTx::FindLeader(other.FindParty("SOC"), "SOC_A");
    tinyxml2::XMLElement* noLeaders =
        NewChildElement(nullptr, "party", store.Root(TCampaignFile::Parties), false);
    const QString parties = PrintedFile(TCampaignFile::Parties);
    struct TCase {
        const char* label;
        tinyxml2::XMLElement* source;
        tinyxml2::XMLElement* party;
    };
    const TCase cases[] = {
        {"no source", nullptr, Party("SOC")},
        {"no party", Leader("SOC", "SOC_A"), nullptr},
        {"a party without leaders", Leader("SOC", "SOC_A"), noLeaders},
        {"a source of another store", foreignLeader, Party("SOC")},
        {"a party given as the source", Party("CON"), Party("SOC")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(store.CopyLeader(c.source, "SOC_NEW", c.party), nullptr);
        EXPECT_EQ(PrintedFile(TCampaignFile::Parties), parties);
        EXPECT_EQ(PrintedFile(TCampaignFile::PoliticalUnits), Printed(PoliticalUnits));
        EXPECT_EQ(PrintedFile(TCampaignFile::Percentages), Printed(Percentages));
    }
}

// ---- New vice leaders and surrogates

namespace {

const char* const RosterParties = R"(<parties>
  <party id="SOC">
    <leaders>
      <leader id="SOC_A"><crusaders><crusader id="SUR" kickstarter="true"><first_name>Sam</first_name><!-- note --><home_political_unit id="F1"/></crusader></crusaders></leader>
      <leader id="SOC_B"/>
    </leaders>
    <viceleaders><viceleader id="VL" rank="2"><firstname>Vi</firstname><attributes><leadership_10 value="7"/></attributes></viceleader><viceleader id="VL_EMPTY"/></viceleaders>
  </party>
  <party id="CON"><leaders><leader id="CON_A"/></leaders></party>
</parties>)";

const char* const RosterEndorsers = R"(<endorsers>
  <endorser id="E"><name>Fishers</name><crusader id="sur_3"/><issues/></endorser>
</endorsers>)";

class CampaignNewEntries : public ::testing::Test {
protected:
    TCampaignTx store;

    void SetUp() override {
        Put(store, TCampaignFile::Parties, RosterParties);
        Put(store, TCampaignFile::Endorsers, RosterEndorsers);
    }

    tinyxml2::XMLElement* Party(const char* id) const { return store.FindParty(id); }
    tinyxml2::XMLElement* Leader(const char* partyId, const char* id) const {
        return TCampaignTx::FindLeader(Party(partyId), id);
    }
    tinyxml2::XMLElement* ViceLeader(const char* id) const {
        return TCampaignTx::FindViceLeader(Party("SOC"), id);
    }
    tinyxml2::XMLElement* Surrogate() const {
        return Leader("SOC", "SOC_A")->FirstChildElement("crusaders")->FirstChildElement("crusader");
    }
    tinyxml2::XMLElement* Endorser() const {
        return store.Root(TCampaignFile::Endorsers)->FirstChildElement("endorser");
    }
    QString PrintedFile(TCampaignFile file) const { return PrintedXml(store.Document(file)); }
};

} // namespace

TEST_F(CampaignNewEntries, CopiesAndTheTemplateComeLastUnderTheNewIdAsTheirOnlyAttribute) {
    const TEditResult vice = store.CopyViceLeader(ViceLeader("VL"), "VL_2", Party("SOC"));
    const TEditResult empty = store.CopyViceLeader(ViceLeader("VL_EMPTY"), "VL_3", Party("CON"));
    // A surrogate id may equal a leader's: the two id spaces are apart.
    const TEditResult surrogate = store.CopyCrusader(Surrogate(), "SOC_B", Leader("SOC", "SOC_B"));
    const TEditResult endorser = store.AddEndorserCrusader("E_surrogate", Endorser(), "F2");

    for (const TEditResult* result : {&vice, &empty, &surrogate, &endorser})
        ASSERT_TRUE(*result) << result->reason.toStdString();
    EXPECT_EQ(vice.made, ViceLeader("VL_2"));
    EXPECT_EQ(surrogate.made, Leader("SOC", "SOC_B")->FirstChildElement("crusaders")->FirstChildElement());
    EXPECT_EQ(endorser.made, Endorser()->LastChildElement());
    // Lists the party or the leader lacked are made; the sources stay as they were.
    EXPECT_EQ(PrintedFile(TCampaignFile::Parties), Printed(R"(<parties>
  <party id="SOC">
    <leaders>
      <leader id="SOC_A"><crusaders><crusader id="SUR" kickstarter="true"><first_name>Sam</first_name><!-- note --><home_political_unit id="F1"/></crusader></crusaders></leader>
      <leader id="SOC_B"><crusaders><crusader id="SOC_B"><first_name>Sam</first_name><!-- note --><home_political_unit id="F1"/></crusader></crusaders></leader>
    </leaders>
    <viceleaders><viceleader id="VL" rank="2"><firstname>Vi</firstname><attributes><leadership_10 value="7"/></attributes></viceleader><viceleader id="VL_EMPTY"/><viceleader id="VL_2"><firstname>Vi</firstname><attributes><leadership_10 value="7"/></attributes></viceleader></viceleaders>
  </party>
  <party id="CON"><leaders><leader id="CON_A"/></leaders><viceleaders><viceleader id="VL_3"/></viceleaders></party>
</parties>)"));
    EXPECT_EQ(PrintedFile(TCampaignFile::Endorsers), Printed(R"(<endorsers>
  <endorser id="E"><name>Fishers</name><crusader id="sur_3"/><issues/>
    <crusader id="E_surrogate"><title>title_here</title><first_name>first_name_here</first_name><last_name>last_name_here</last_name><home_political_unit id="F2"/><political_points_cost>1</political_points_cost><barnstorming_power>1</barnstorming_power><fundraising_power>1</fundraising_power><spin_power>1</spin_power><last_for_days>5</last_for_days><political_unit_bonuses/></crusader>
  </endorser>
</endorsers>)"));
}

TEST_F(CampaignNewEntries, AnIdTakenInItsSpaceOrUnusableAndAForeignPlaceAreRefusedWithNothingChanged) {
    TCampaignTx other;
    Put(other, TCampaignFile::Parties, RosterParties);
    tinyxml2::XMLElement* foreignViceLeader = TCampaignTx::FindViceLeader(other.FindParty("SOC"), "VL");
    struct TCase {
        const char* label;
        std::function<TEditResult()> run;
    };
    const TCase cases[] = {
        {"a vice leader under a leader's id, letter case ignored",
         [&] { return store.CopyViceLeader(ViceLeader("VL"), "con_a", Party("SOC")); }},
        {"a vice leader under another vice leader's id",
         [&] { return store.CopyViceLeader(ViceLeader("VL"), "Vl_Empty", Party("CON")); }},
        {"a vice leader without id",
         [&] { return store.CopyViceLeader(ViceLeader("VL"), "", Party("SOC")); }},
        {"a vice leader of another store",
         [&] { return store.CopyViceLeader(foreignViceLeader, "VL_2", Party("SOC")); }},
        {"a leader given as the vice leader",
         [&] { return store.CopyViceLeader(Leader("SOC", "SOC_A"), "VL_2", Party("SOC")); }},
        {"a surrogate under an endorser's surrogate id",
         [&] { return store.CopyCrusader(Surrogate(), "SUR_3", Leader("CON", "CON_A")); }},
        {"a surrogate with a line break in its id",
         [&] { return store.CopyCrusader(Surrogate(), "SUR\n2", Leader("CON", "CON_A")); }},
        {"a surrogate for a party instead of a leader",
         [&] { return store.CopyCrusader(Surrogate(), "SUR_2", Party("CON")); }},
        {"an endorser's surrogate under a leader's surrogate id",
         [&] { return store.AddEndorserCrusader("sur", Endorser(), "F1"); }},
        {"an endorser's surrogate for no endorser",
         [&] { return store.AddEndorserCrusader("E_surrogate", nullptr, "F1"); }},
    };
    const QString parties = PrintedFile(TCampaignFile::Parties);
    const QString endorsers = PrintedFile(TCampaignFile::Endorsers);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        const TEditResult result = c.run();
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_EQ(result.made, nullptr);
        EXPECT_EQ(PrintedFile(TCampaignFile::Parties), parties);
        EXPECT_EQ(PrintedFile(TCampaignFile::Endorsers), endorsers);
    }
}
