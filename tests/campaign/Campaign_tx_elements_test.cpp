#include "Campaign_fixture.h"
#include "Campaign_tx.h"

#include <gtest/gtest.h>

TEST(StoreElementHelpers, CopyChildNodesPutsDeepCopiesFirstAcrossDocuments) {
    tinyxml2::XMLDocument source;
    source.Parse("<endorser id='A' kickstarter='true'><name>Fishers</name><!--note-->"
                 "<issues><issue "
                 "id='FJORDS'><favored_position>Left</favored_position></issue></issues>tail</endorser>");
    tinyxml2::XMLDocument target;
    target.Parse("<endorsers><endorser id='B'><old/></endorser></endorsers>");
    tinyxml2::XMLElement* destination = target.RootElement()->FirstChildElement("endorser");

    TCampaignTx::CopyChildNodes(destination, source.RootElement(), &target);
    EXPECT_EQ(CompactXml(destination),
              "<endorser id=\"B\"><name>Fishers</name><!--note--><issues><issue id=\"FJORDS\">"
              "<favored_position>Left</favored_position></issue></issues>tail<old/></endorser>");
    // The copies belong to the target: the source can go.
    source.Clear();
    EXPECT_EQ(GetElementText(ChildElement(destination, "name", false)), "Fishers");

    tinyxml2::XMLDocument empty;
    empty.Parse("<endorser id='C'/>");
    TCampaignTx::CopyChildNodes(destination, empty.RootElement(), &target);
    TCampaignTx::CopyChildNodes(nullptr, empty.RootElement(), &target);
    TCampaignTx::CopyChildNodes(destination, nullptr, &target);
    EXPECT_TRUE(CompactXml(destination).endsWith("tail<old/></endorser>"));
}
