#pragma once

// The general singly linked list of untyped item pointers: result lists (whose derived classes own
// their items), hole outlines, and working lists of the engines and readers. The list frees only its
// own nodes, never an item.
//
// Walk it through head and next; to delete while walking keep the predecessor and continue with
// what remove_node returns.

struct t_single_link_node {
    void* data = nullptr;               // the item, not owned
    t_single_link_node* next = nullptr; // null at the tail
};

class t_list_single_link {
public:
    t_list_single_link() = default;
    // Frees the nodes, not the items. Virtual so that a derived list deleted through this type
    // runs its own destructor, which empties it with its own clear.
    virtual ~t_list_single_link();

    t_list_single_link(const t_list_single_link&) = delete;
    t_list_single_link& operator=(const t_list_single_link&) = delete;

    // Frees every node (items untouched) and leaves the list empty; returns 0. Lists that own
    // their items override it to destroy them as well.
    virtual int clear();

    // A new tail node holding data; returns it.
    t_single_link_node* append(void* data);

    // Removes node, given its predecessor (not read when node is the head), and returns the node
    // now standing where it stood: the new head when node was the head, its successor otherwise,
    // null when node was the tail or the list is empty.
    t_single_link_node* remove_node(t_single_link_node* node, t_single_link_node* predecessor);

    // Deletes a list made with new: frees its nodes (not its items; owners delete those first),
    // then the list object. A null list is left alone.
    static void delete_list(t_list_single_link* list);

    // Invariants: count == 0 exactly when head and tail are null; tail->next is null; count - 1
    // steps from head reach tail. Only the operations above change these.
    t_single_link_node* head = nullptr;
    t_single_link_node* tail = nullptr;
    int count = 0;

protected:
    // What clear does in this base, for derived clear overrides and delete_list.
    void free_nodes();
};
