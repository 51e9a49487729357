// String operators.
#include "ps_stringop.h"

#include <cstring>
#include <vector>

#include "ps_error.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_scan.h"
#include "ps_stack.h"

namespace {

// Implements the string, search, anchorsearch and token operators on the operand stack. Each
// operator checks types first, then pops its operands and holds them until its results exist, so
// that a failure can put them back in their original order through pushBack, which also drops the
// popped reference. The two searches share one routine. The token operator feeds the scanner one
// character at a time from a source kept in a variable of this namespace, saved and restored
// around each use, and gathers a procedure itself when the scanner reports an opening brace.
void pushBack(PS_Environment *Environment, PS_Item *&Item)
{
    if (Item && PS_Push_Oper(Environment, Item))
        PS_Deaccess_Item(Environment, Item);
    else
        PS_Deaccess_Item(Environment, Item);
}

// Just these two access levels let an operator look at the contents; with any other level the
// callers answer "invalidaccess".
bool readable(const PS_Item *It) { return It->Access == PS_Unlimited_Access || It->Access == PS_Read_Only_Access; }

// On a match this leaves the text after it, the match, for search also the text before it, and
// true. Without a match it leaves the whole text and false.
PS_Item *searchIn(PS_Environment *Environment, bool Anchored)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, PS_TYPE_STRING))
        return err;
    // The pattern lies on top, the text below it, so they are popped in this order and pushed back
    // in the opposite one.
    PS_Item *seek = PS_Pop_Oper(Environment);
    PS_Item *str = PS_Pop_Oper(Environment);
    if (!readable(seek) || !readable(str)) {
        pushBack(Environment, str);
        pushBack(Environment, seek);
        return PS_Get_Error_Item(Environment, "invalidaccess");
    }
    // The first occurrence, found in place (in linear time); the results
    // are copies of the texts.
    int32_t n = 0, k = 0;
    // Both pointers lead into the bodies of the operands, which is why str and seek are released
    // only after the copies have been made.
    const char *text = PS_String_Bytes(str, n);
    const char *pattern = PS_String_Bytes(seek, k);
    PS_Spend_Work(Environment, PS_Work_Bytes(4 * (static_cast<int64_t>(n) + k)));
    int32_t p = 0; // 1-based position of the match, 0 for none
    // Ruling out k > n matters for the anchored case: memcmp reads k bytes and would run past the
    // end of a shorter text.
    if (n > 0 && k > 0 && k <= n) {
        if (Anchored) {
            p = std::memcmp(text, pattern, static_cast<size_t>(k)) == 0 ? 1 : 0;
        } else {
            const void *at = memmem(text, static_cast<size_t>(n), pattern, static_cast<size_t>(k));
            p = at ? static_cast<int32_t>(static_cast<const char *>(at) - text) + 1 : 0;
        }
    }
    bool found = p > 0;
    // Builds a new string from a piece of the text; a piece of length 0, such as the part before a
    // match at the start, becomes an empty string.
    auto copyOf = [&](const char *From, int32_t Count) {
        Varying v;
        if (Count > 0)
            v.Append(From, Count);
        return PS_Create_String_Const(Environment, v);
    };
    PS_Item *results[4] = {};
    int count = 0;
    if (!found) {
        results[count++] = copyOf(text, n);
    } else {
        // For text "abcde" and pattern "cd", n is 5, k is 2 and p is 3: the rest starts at offset
        // 3 - 1 + 2 = 4 with length 5 - 2 - 2 = 1 ("e"), and the part before has length 2 ("ab").
        results[count++] = copyOf(text + p - 1 + k, n - (p - 1) - k);
        results[count++] = copyOf(pattern, k);
        if (!Anchored)
            results[count++] = copyOf(text, p - 1);
    }
    results[count++] = PS_Create_Boolean_Item(Environment, found);
    bool ok = true;
    // The results are all created before the first one is pushed, so a failure halfway leaves no
    // partial answer on the stack.
    for (int i = 0; i < count; i++)
        ok = ok && results[i];
    // The room is measured after the two pops, so the places of the operands count as free: a
    // successful search pushes four items and needs two places more than it took.
    if (!ok || PS_Oper_Room(Environment) < count) {
        // Goes through all four places; those not used are still null from the initialisation.
        for (PS_Item *&r : results)
            PS_Discard_Item(Environment, r);
        pushBack(Environment, str);
        pushBack(Environment, seek);
        return ok ? PS_Get_Error_Item(Environment, "stackoverflow") : PS_VM_Error(Environment);
    }
    for (int i = 0; i < count; i++)
        PS_Push_Oper(Environment, results[i]);
    PS_Deaccess_Item(Environment, str);
    PS_Deaccess_Item(Environment, seek);
    return nullptr;
}

// The character source of token: a string's text or a file item; nested
// scans save and restore it.
struct TokenSource {
    const char *Text = nullptr;
    int32_t Length = 0, Position = 0;
    PS_Item *File = nullptr;
};
// The scanner's callback is given nothing but the environment, so the place to read from has to be
// kept outside the call.
TokenSource current;

// The cast keeps bytes from 128 to 255 positive, which the end test in the token operator relies
// on. At the end of a string the position stays at its length, however often this is called.
int tokenChar(PS_Environment *Environment)
{
    if (current.File)
        return PS_Get_Next_Char(Environment, current.File);
    return current.Position < current.Length ? static_cast<unsigned char>(current.Text[current.Position++])
                                             : PS_End_Of_Input;
}

// After "{": the tokens up to the matching "}" as a procedure, nested
// procedures built the same way (a list per level, no native recursion).
PS_Item *readProcedure(PS_Environment *Environment, int &Ch, PS_Item *&Token)
{
    PS_Discard_Item(Environment, Token);
    Token = nullptr;
    // One list per brace still open, the innermost last. For "{1 {2} 3}" the inner list [2] is
    // closed into an array and appended to the outer list, which then holds 1, that array and 3.
    std::vector<std::vector<PS_Item *>> levels(1);
    auto discardAll = [&]() {
        for (auto &l : levels)
            for (PS_Item *&it : l)
                PS_Discard_Item(Environment, it);
    };
    for (;;) {
        PS_Item *t = nullptr;
        PS_Item *err = PS_Scanner(Environment, Ch, t, tokenChar);
        // Input that ends while a brace is open is an error here, whereas the token operator
        // itself treats an end without a token as a plain false.
        if (!err && !t && Ch == PS_End_Of_Input)
            err = PS_Get_Error_Item(Environment, "syntaxerror");
        if (err) {
            PS_Discard_Item(Environment, t);
            discardAll();
            return err;
        }
        if (!t)
            continue;
        if (t->Item_Type == PS_TYPE_PROC) {
            PS_Discard_Item(Environment, t);
            levels.emplace_back();
            continue;
        }
        // Everything but a closing brace belongs to the innermost open list, operators included:
        // they are collected, not executed.
        if (t->Item_Type != PS_TYPE_OpCode || t->UU.U9.OpCode_Val != PS_Op_braceright) {
            levels.back().push_back(t);
            continue;
        }
        PS_Discard_Item(Environment, t);
        std::vector<PS_Item *> &items = levels.back();
        PS_Item *a = PS_Create_Array_Item(Environment, static_cast<int32_t>(items.size()));
        // The items are still in the lists at this point, so discardAll reaches them as well as
        // those of the outer levels.
        if (!a) {
            discardAll();
            return PS_VM_Error(Environment);
        }
        for (size_t i = 0; i < items.size(); i++) {
            *PS_Array_Slot(a, static_cast<int32_t>(i)) = items[i];
            // The items were held by no one while in the list; now the array slot is their holder.
            PS_Access_Item(items[i]);
        }
        // The executable attribute is what makes the array a procedure.
        a->Attribute = PS_Attr_Executable;
        levels.pop_back();
        // The outermost brace has been closed. Ch keeps the character read ahead, and the caller
        // uses it to work out where the token ended.
        if (levels.empty()) {
            Token = a;
            return nullptr;
        }
        levels.back().push_back(a);
    }
}

} // namespace

PS_Item *PS_Function_string(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER))
        return err;
    PS_Item *n = PS_Pop_Oper(Environment);
    int32_t len = n->UU.Integer_Val;
    // A length of 0 is accepted and so is 65534; -1 gives "rangecheck" and 65535 gives
    // "limitcheck".
    const char *error = len < 0 ? "rangecheck" : len > 65534 ? "limitcheck" : nullptr;
    if (error) {
        pushBack(Environment, n);
        return PS_Get_Error_Item(Environment, error);
    }
    PS_Item *s = PS_Create_String_Item(Environment, len);
    if (!s) {
        pushBack(Environment, n);
        return PS_VM_Error(Environment);
    }
    // The length operand is kept until the string exists, so that it can be pushed back if the
    // creation fails.
    PS_Deaccess_Item(Environment, n);
    return PS_Push_Oper_Checked(Environment, s);
}

PS_Item *PS_Function_search(PS_Environment *Environment) { return searchIn(Environment, false); }
PS_Item *PS_Function_anchorsearch(PS_Environment *Environment) { return searchIn(Environment, true); }

PS_Item *PS_Function_token(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING | PS_TYPE_FILE))
        return err;
    PS_Item *src = PS_Pop_Oper(Environment);
    if (!readable(src)) {
        pushBack(Environment, src);
        return PS_Get_Error_Item(Environment, "invalidaccess");
    }
    // With src popped, three places cover the largest answer: remainder, token and true. Checking
    // before the scan means that no input is consumed when the answer would not fit.
    if (PS_Oper_Room(Environment) < 3) {
        pushBack(Environment, src);
        return PS_Get_Error_Item(Environment, "stackoverflow");
    }
    TokenSource saved = current;
    current = TokenSource();
    if (src->Item_Type == PS_TYPE_STRING) {
        // Read in place: the string is held until the end.
        current.Text = PS_String_Bytes(src, current.Length);
    } else {
        current.File = src;
    }
    // The scanner works with one character read ahead, so the first one is fetched before it is
    // called.
    int ch = tokenChar(Environment);
    PS_Item *token = nullptr;
    PS_Item *err = PS_Scanner(Environment, ch, token, tokenChar);
    // For an opening brace the scanner returns just a marker of procedure type; the body is read
    // here and replaces it.
    if (!err && token && token->Item_Type == PS_TYPE_PROC)
        err = readProcedure(Environment, ch, token);
    // A token ended by a character that is not white space leaves it for
    // the next read.
    int32_t rest = current.Position;
    // A character that counts as white space is used up with the token. In "12 a" the scan stops
    // on the blank with Position 3 and the remainder is "a"; in "12/a" it stops on the slash, rest
    // goes back from 3 to 2 and the remainder is "/a".
    bool whiteEnd = ch == PS_End_Of_Input || ch <= 32 || ch >= 128;
    if (ch != PS_End_Of_Input && !whiteEnd)
        rest -= 1;
    // The same step back for a file is made on its stream, since there is no remainder string to
    // hold the character.
    if (current.File && ch != PS_End_Of_Input && !whiteEnd) {
        PS_File *f = src->UU.PS_File_Val;
        if (f && f->IStream && !f->File_Data_Encrypted && f->IStream->Position > 0)
            f->IStream->Position -= 1;
    }
    // Restored before the outcome is looked at, so that every way out below leaves an outer scan
    // its own source; rest already holds the position needed later.
    current = saved;
    if (err) {
        PS_Discard_Item(Environment, token);
        pushBack(Environment, src);
        return err;
    }
    if (!token) {
        PS_Deaccess_Item(Environment, src);
        return PS_Push_Oper_Checked(Environment, PS_Create_Boolean_Item(Environment, false));
    }
    if (src->Item_Type == PS_TYPE_STRING) {
        // The source may itself be a view into a longer body, so its own start is added: a view
        // starting at 10 with length 5 and rest 2 gives start 12 and length 3.
        int32_t start = PS_String_Start(src) + rest;
        PS_Item *remainder = PS_Create_Ref_String_Item(Environment, src, start, PS_String_Length(src) - rest);
        // Nothing has been pushed yet, so the token can be discarded and the operand put back.
        if (!remainder) {
            PS_Discard_Item(Environment, token);
            pushBack(Environment, src);
            return PS_VM_Error(Environment);
        }
        remainder->Attribute = PS_Attr_Literal;
        PS_Push_Oper(Environment, remainder);
    }
    // The results of these pushes are not tested because the room was checked before the scan.
    PS_Push_Oper(Environment, token);
    PS_Deaccess_Item(Environment, src);
    return PS_Push_Oper_Checked(Environment, PS_Create_Boolean_Item(Environment, true));
}
