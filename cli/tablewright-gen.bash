# bash completion for tablewright-gen: its commands, their options, and the words of --what,
# --methods and --eol.
_tablewright_gen() {
  local current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD - 1]}
  local command=${COMP_WORDS[1]}
  COMPREPLY=()
  if [ "$COMP_CWORD" -eq 1 ]; then
    COMPREPLY=($(compgen -W "emit project check migrate --help --version" -- "$current"))
    return
  fi
  case $previous in
    --file | --db | --sql | --from | --to | --rehearse)
      COMPREPLY=($(compgen -f -- "$current"))
      return ;;
    --data | --out)
      COMPREPLY=($(compgen -d -- "$current"))
      return ;;
    --what | --methods)
      local words=(define create columns model script all)
      [ "$previous" = --methods ] && words=(insert update delete find findall all)
      local done=${current%"${current##*,}"}
      COMPREPLY=($(compgen -P "$done" -W "${words[*]}" -- "${current##*,}"))
      return ;;
    --eol)
      COMPREPLY=($(compgen -W "lf crlf" -- "$current"))
      return ;;
    --table | --package | --min-sdk | --rename | --rename-table | --fill | --from-version | \
      --to-version)
      return ;;
  esac
  local options
  case $command in
    emit) options="--table --file --data --db --sql --what --methods --eol --help" ;;
    project) options="--db --sql --data --package --out --version --force --help" ;;
    check)
      options="--table --file --data --db --sql --from --to --min-sdk --rename --rename-table"
      options+=" --allow-drop --fill --help" ;;
    migrate)
      options="--from --to --package --out --min-sdk --rename --rename-table --allow-drop --fill"
      options+=" --from-version --to-version --rehearse --force --help" ;;
    *) return ;;
  esac
  COMPREPLY=($(compgen -W "$options" -- "$current"))
}
complete -o filenames -F _tablewright_gen tablewright-gen
