#include "model/list_single_link.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> items_of(const t_list_single_link& list)
{
    std::vector<int> items;
    for (const t_single_link_node* node = list.head; node != nullptr; node = node->next)
        items.push_back(*static_cast<int*>(node->data));
    return items;
}

void expect_invariants(const t_list_single_link& list)
{
    EXPECT_EQ(list.count == 0, list.head == nullptr);
    EXPECT_EQ(list.count == 0, list.tail == nullptr);
    if (list.tail != nullptr) {
        EXPECT_EQ(list.tail->next, nullptr);
    }
    int steps = 0;
    const t_single_link_node* node = list.head;
    while (node != nullptr && node != list.tail) {
        node = node->next;
        ++steps;
    }
    if (list.count > 0) {
        EXPECT_EQ(steps, list.count - 1);
    }
}

struct ListSingleLink : ::testing::Test {
    int items[4] = {10, 20, 30, 40};
    t_list_single_link list;

    void fill()
    {
        for (int& item : items) list.append(&item);
    }
    // The node at position i and the one before it.
    std::pair<t_single_link_node*, t_single_link_node*> at(int i)
    {
        t_single_link_node* previous = nullptr;
        t_single_link_node* node = list.head;
        for (; i > 0; --i) {
            previous = node;
            node = node->next;
        }
        return {node, previous};
    }
};

TEST_F(ListSingleLink, AppendKeepsOrderAndInvariants)
{
    t_single_link_node* first = list.append(&items[0]);
    EXPECT_EQ(list.head, first);
    EXPECT_EQ(list.tail, first);
    EXPECT_EQ(list.count, 1);
    list.append(&items[1]);
    list.append(&items[2]);
    EXPECT_EQ(items_of(list), (std::vector<int>{10, 20, 30}));
    expect_invariants(list);
}

TEST_F(ListSingleLink, RemoveNodeReturnsWhatStandsInItsPlace)
{
    fill();
    auto [head, none] = at(0);
    EXPECT_EQ(list.remove_node(head, none), list.head);
    EXPECT_EQ(items_of(list), (std::vector<int>{20, 30, 40}));
    auto [middle, before_middle] = at(1);
    t_single_link_node* successor = middle->next;
    EXPECT_EQ(list.remove_node(middle, before_middle), successor);
    EXPECT_EQ(items_of(list), (std::vector<int>{20, 40}));
    auto [tail, before_tail] = at(1);
    EXPECT_EQ(list.remove_node(tail, before_tail), nullptr);
    EXPECT_EQ(list.tail, before_tail);
    EXPECT_EQ(items_of(list), (std::vector<int>{20}));
    expect_invariants(list);
    EXPECT_EQ(list.remove_node(list.head, nullptr), nullptr);
    EXPECT_EQ(list.count, 0);
    expect_invariants(list);
    EXPECT_EQ(list.remove_node(nullptr, nullptr), nullptr);
}

TEST_F(ListSingleLink, DeleteWhileWalking)
{
    fill();
    t_single_link_node* previous = nullptr;
    t_single_link_node* node = list.head;
    while (node != nullptr) {
        if (*static_cast<int*>(node->data) % 20 == 0) {
            node = list.remove_node(node, previous);
        } else {
            previous = node;
            node = node->next;
        }
    }
    EXPECT_EQ(items_of(list), (std::vector<int>{10, 30}));
    expect_invariants(list);
}

TEST_F(ListSingleLink, ClearLeavesItemsAndTheListReusable)
{
    EXPECT_EQ(list.clear(), 0);
    expect_invariants(list);
    fill();
    EXPECT_EQ(list.clear(), 0);
    expect_invariants(list);
    EXPECT_EQ(items[2], 30);
    list.append(&items[3]);
    EXPECT_EQ(items_of(list), (std::vector<int>{40}));
    expect_invariants(list);
}

// A list that owns its items, as the result lists do.
struct t_owning_list : t_list_single_link {
    int* destroyed;
    explicit t_owning_list(int* counter) : destroyed(counter) {}
    ~t_owning_list() override { clear(); }
    int clear() override
    {
        for (t_single_link_node* node = head; node != nullptr; node = node->next) {
            delete static_cast<int*>(node->data);
            ++*destroyed;
        }
        return t_list_single_link::clear();
    }
};

TEST_F(ListSingleLink, DeleteListFreesNodesNotItemsAndRunsTheDerivedDestructor)
{
    int item = 5;
    auto* plain = new t_list_single_link;
    plain->append(&item);
    t_list_single_link::delete_list(plain);
    EXPECT_EQ(item, 5);
    t_list_single_link::delete_list(nullptr);

    int destroyed = 0;
    t_list_single_link* owning = new t_owning_list(&destroyed);
    owning->append(new int(1));
    owning->append(new int(2));
    owning->clear();
    EXPECT_EQ(destroyed, 2);
    owning->append(new int(3));
    delete owning; // through the base: the derived destructor frees its items
    EXPECT_EQ(destroyed, 3);
}

} // namespace
