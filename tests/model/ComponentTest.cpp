/*
 * Tests the Component tree. Children are kept under their owner in creation order and are looked
 * up by name without regard to case, optionally filtered by class. Names stay unique among
 * siblings when set through Create or SetName, and deleting an owner deletes its whole subtree.
 * Leaf counts its own destructions so that the deletion test can see how many objects went away.
 */
#include "Component.h"

#include <gtest/gtest.h>

namespace {
struct Leaf : Component {
    Leaf(Component* owner, const std::string& name) : Component(owner, name) {}
    ~Leaf() override { ++destroyed; }
    // Shared by every Leaf across all tests, so a test that counts destructions must reset it
    // first.
    static inline int destroyed = 0;
};
struct Other : Component {
    Other(Component* owner, const std::string& name) : Component(owner, name) {}
};
} // namespace

TEST(Component, KeepsChildrenInCreationOrderAndFindsThemWithoutCase)
{
    Component root;
    auto* a = Component::Create<Leaf>(&root, "Sortie_3");
    auto* b = Component::Create<Other>(&root, "Sortie_1");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.Children()[0], a);
    EXPECT_EQ(root.Find<Leaf>("SORTIE_3"), a);
    // The name matches, but the child is an Other, so Find<Leaf> returns nullptr.
    EXPECT_EQ(root.Find<Leaf>("Sortie_1"), nullptr) << "class check";
    EXPECT_EQ(root.Find<Other>("sortie_1"), b);
    EXPECT_EQ(root.FindChild("Sortie_2"), nullptr);
}

TEST(Component, RefusesADuplicateNameCleanly)
{
    Component root;
    ASSERT_NE(Component::Create<Leaf>(&root, "Sortie_3"), nullptr);
    // A name that differs only in case is refused with nullptr, and the count shows that nothing
    // stayed attached.
    EXPECT_EQ(Component::Create<Leaf>(&root, "SORTIE_3"), nullptr);
    EXPECT_EQ(root.ChildCount(), 1);
    auto* c = Component::Create<Leaf>(&root, "Sortie_4");
    // A sibling's name is refused in any case and the old name is kept; renaming to one's own name
    // in another case succeeds.
    EXPECT_FALSE(c->SetName("sortie_3"));
    EXPECT_EQ(c->Name(), "Sortie_4");
    EXPECT_TRUE(c->SetName("SORTIE_4"));
}

TEST(Component, OwnerFreesItsWholeTree)
{
    Leaf::destroyed = 0;
    {
        Component root;
        auto* a = Component::Create<Leaf>(&root, "A");
        Component::Create<Leaf>(a, "B");
        auto* c = Component::Create<Leaf>(&root, "C");
        // C is destroyed at once; leaving the block destroys root, which takes A and its child B,
        // for 3 in all.
        EXPECT_TRUE(root.DeleteChild(c));
        EXPECT_EQ(root.ChildCount(), 1);
        EXPECT_EQ(Leaf::destroyed, 1);
        // Only a direct child is accepted, so B stays alive until its owner goes.
        EXPECT_FALSE(root.DeleteChild(a->Children()[0])) << "not a direct child";
    }
    EXPECT_EQ(Leaf::destroyed, 3);
}

TEST(Component, LookupFollowsRenamesAndDeletions)
{
    Component root;
    auto* a = Component::Create<Leaf>(&root, "Etape_1");
    ASSERT_TRUE(a->SetName("Etape_2"));
    // Lookup answers to the current name only.
    EXPECT_EQ(root.FindChild("etape_1"), nullptr);
    EXPECT_EQ(root.FindChild("ETAPE_2"), a);
    auto* b = Component::Create<Leaf>(&root, "Etape_1");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(root.FindChild("Etape_1"), b);
    ASSERT_TRUE(root.DeleteChild(a));
    EXPECT_EQ(root.FindChild("Etape_2"), nullptr);
    EXPECT_EQ(root.FindChild("Etape_1"), b);

    // Built directly, two siblings may share a name: the older one answers until it goes.
    auto* first = new Leaf(&root, "Twin");
    auto* second = new Leaf(&root, "TWIN");
    EXPECT_EQ(root.FindChild("twin"), first);
    ASSERT_TRUE(root.DeleteChild(first));
    EXPECT_EQ(root.FindChild("twin"), second);
}
